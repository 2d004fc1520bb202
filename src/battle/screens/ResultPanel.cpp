/*
 * Runs the steps that the two end-of-battle screens share. Announce stops game time and starts the
 * sound and the banner, ListAndGrantLoot fills currentRewardItems and pays the tally, and the
 * buttons then either leave for home or ask for a rewarded ad. Once the ad pays out, DoubleReward
 * rewrites the numbers in those same cells and grants the loot again, so the list has to be filled
 * before a doubling can show.
 */
#include "battle/screens/ResultPanel.h"

#include <charconv>

#include "battle/screens/BattleFlow.h"
#include "battle/screens/LootLedger.h"
#include "data/PlayerData.h"
#include "services/AudioManager.h"
#include "services/SdkTool.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/RewardItem.h"

namespace holdout {
namespace {

/// "x12" becomes "x24"; any other text stays.
void DoubleCount(Text* label) {
    if (!label || !label->GetObject().ActiveSelf() || label->GetText().size() < 2) return;
    const std::string& text = label->GetText();
    const char* end = text.data() + text.size();
    int count = 0;
    const auto read = std::from_chars(text.data() + 1, end, count);
    // The whole rest must read as a number: "x1.5K" stops at the dot, short of the end, and keeps
    // its text.
    if (read.ec == std::errc() && read.ptr == end) label->Format("x{}", count * 2);
}

} // namespace

void ResultPanel::OnCreate() {
    ButtonScaleAnimator::AttachEventTriggers(animationButtons);
    // Announce sets the time scale to 0, so on scaled time the banner would stand still.
    shieldSkeleton->unscaledTime = true;
}

void ResultPanel::OnPanelClosed() { AudioManager::Instance()->SetMusicLowPass(false); }

void ResultPanel::Announce(AudioKey sound) {
    BattleFlow::CloseInterruptions();
    Time::SetScale(0);
    AudioManager::Instance()->PlaySFX(sound);
    AudioManager::Instance()->SetMusicLowPass(true);
    // OnRewardDoubled switches the button off, so a panel that is shown again needs it back on.
    doubleRewardButton->SetInteractable(true);
    shieldSkeleton->Play(shieldStartAnimationName);
    shieldSkeleton->Queue(shieldLoopAnimationName, true);
}

void ResultPanel::ListAndGrantLoot() {
    ListLoot(TypeName(typeid(*this)), rewardListContainer, rewardItemPrefab, currentRewardItems);
    SaveRewardsToPlayerData();
}

void ResultPanel::SaveRewardsToPlayerData() { LootLedger::GrantUnpaid(); }

void ResultPanel::OnClickConfirm() {
    if (!IsLive()) return;
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    BattleFlow::LeaveForHome();
}

void ResultPanel::OnClickDoubleReward() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    SdkTool::ShowRewardedAd({this, &ResultPanel::DoubleReward});
}

void ResultPanel::DoubleReward() {
    // The base OnRewardDoubled switches the button off, which is what makes a repeated callback
    // stop here instead of granting the loot a third time.
    if (!StillOffers(*doubleRewardButton)) return;
    PlayerData::AddTaskProgress(TaskType::看广告, 1);
    DoubleRewardShow();
    LootLedger::GrantAgain();
    OnRewardDoubled();
}

void ResultPanel::OnRewardDoubled() { doubleRewardButton->SetInteractable(false); }

void ResultPanel::DoubleRewardShow() {
    for (const RewardItem* cell : currentRewardItems) {
        DoubleCount(cell->countText);
        DoubleCount(cell->itemNumText);
    }
}

} // namespace holdout

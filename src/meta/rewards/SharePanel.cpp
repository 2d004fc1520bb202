/*
 * Pays out the reward for sharing, with one set of rewards for the first time and another for
 * later days. Four saved flags decide what is on show: whether a share was made and whether its
 * reward was taken, once for all time and once for the day. A successful share sets the share
 * flags and redraws, which brings up the claim button; a claim grants the rewards and then sets
 * the claimed flags. RefreshView works from those flags alone, so it has to run after each change
 * to them.
 */
#include "meta/rewards/SharePanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/home/LevelRewardItem.h"
#include "meta/rewards/Grants.h"
#include "services/AudioManager.h"
#include "services/SdkTool.h"
#include "services/TimeManager.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

/// Null without the configuration.
const std::vector<ShareRewardData>* RewardsOnOffer() {
    const ShareRewardConfigAsset* config = GameConfig::ShareRewardConfig();
    if (!config) return nullptr;
    return PlayerData::firstShareRewardClaimed ? &config->dailyShareRewardDatas : &config->firstShareRewardDatas;
}

} // namespace

void SharePanel::FollowNewDay() {
    TimeManager::Instance()->FollowTheDay();
    if (_shownPlayDay != PlayerData::playDays) RefreshView();
}

void SharePanel::RefreshView() {
    _shownPlayDay = PlayerData::playDays;
    const bool isDaily = PlayerData::firstShareRewardClaimed;
    const bool shared = isDaily ? PlayerData::dailyFirstShareDone : PlayerData::firstShareDone;
    // A first reward that is still due ignores the daily flag. Once it is claimed, the daily pair
    // takes over.
    const bool claimed = isDaily && PlayerData::dailyShareRewardClaimed;

    rewardItemsRoot->DestroyChildrenNow();
    if (const auto* rewards = RewardsOnOffer()) {
        for (const auto& [type, amount] : *rewards) {
            auto* row = rewardItemPrefab->Instantiate(rewardItemsRoot).Get<LevelRewardItem>();
            row->Show(type, amount, claimed);
        }
    }
    shareBtn->GetObject().SetActive(true);
    GetBtn->GetObject().SetActive(shared && !claimed);
    GetBtn->SetInteractable(shared && !claimed);
}

void SharePanel::OnClickShare() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    SdkTool::Share({this, &SharePanel::OnShared}, [] { Log::Info("分享失败"); });
}

void SharePanel::OnShared() {
    Log::Info("分享成功");
    // The lasting flag is written out on the first share, when it changes from false to true.
    if (!std::exchange(PlayerData::firstShareDone, true)) PlayerData::SaveShareFlags();
    PlayerData::dailyFirstShareDone = true;
    PlayerData::SaveDailyFlags();
    RefreshView();
}

void SharePanel::OnClickGet() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    FollowNewDay(); // the press that brings the game back comes ahead of the next update
    const auto* offer = RewardsOnOffer();
    // The redraw just before may have hidden the button, because a new day asks for a new share.
    // Asking the button again stops a press that was meant for yesterday's reward.
    if (!offer || !GetBtn->Interactable()) return;

    RewardBundle rewards;
    // The rewards are gathered before the flags change, since those flags choose the list that
    // RewardsOnOffer answers.
    for (const auto& [type, amount] : *offer) rewards.Add(type, amount);
    rewards.Grant();
    UIManager::Instance()->ClosePanel<SharePanel>();
    rewards.Show();

    if (!std::exchange(PlayerData::firstShareRewardClaimed, true)) PlayerData::SaveShareFlags();
    // The first reward stands in for that day's too.
    PlayerData::dailyShareRewardClaimed = true;
    PlayerData::SaveDailyFlags();
    RefreshView();
}

void SharePanel::OnClickClose() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    UIManager::Instance()->ClosePanel();
}

} // namespace holdout

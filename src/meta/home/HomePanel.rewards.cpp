/*
 * Drives the home screen's progress chests, the bubble that tells what an unearned chest needs,
 * and the timed online reward. The chest code reads the level and difficulty the panel has
 * selected, so UpdateRewardClaimUI has to run again after either changes. A tap on a chest goes to
 * LevelRewardPanel, which does its own granting, or to the tip bubble. The online reward is
 * granted here; its claimed flag and remaining seconds live in PlayerData, and the icon and
 * countdown are redrawn from them.
 */
#include "meta/home/HomePanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/home/LevelRewardPanel.h"
#include "meta/home/TemplateParts.h"
#include "meta/rewards/Grants.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

constexpr float kTipPopSeconds = 0.3f;

// An unearned chest and a claimed one share the same picture; only a chest that can be claimed now
// gets the other. A mark outside the three gives null, which ShowAtNativeSize ignores.
const Sprite* ChestSprite(PassLevelType mark, bool claimable) {
    const UISprites& ui = GameConfig::Sprites();
    switch (mark) {
    case PassLevelType::进度10: return claimable ? ui.fragmentFirstReceivedIcon : ui.fragmentFirstUnreceivedIcon;
    case PassLevelType::进度50: return claimable ? ui.fragmentHalfReceivedIcon : ui.fragmentHalfUnreceivedIcon;
    case PassLevelType::进度100: return claimable ? ui.fragmentFullReceivedIcon : ui.fragmentFullUnreceivedIcon;
    }
    return nullptr;
}

// Returns a reference into the config, so the config must outlive its use. A mark that is neither
// 进度10 nor 进度50 gets the full-health list.
const std::vector<BonusObjectives>& ChestRewards(const ObjectivesConfig& chests, PassLevelType mark) {
    if (mark == PassLevelType::进度10) return chests.firstPassRewards;
    return mark == PassLevelType::进度50 ? chests.halfHealthRewards : chests.fullHealthRewards;
}

/// Without a sprite the picture stays as it is.
void ShowAtNativeSize(Image& image, const Sprite* sprite) {
    if (!sprite) return;
    image.sprite = sprite;
    image.SetNativeSize();
}

// The two ticket types leave their amount to FlyThenCredit and return, so no bundle is granted for
// them here. Other types are granted first; the flight and the reward popup follow.
void GrantOnlineReward(BonusRType type, int amount, Vec2 start) {
    const std::optional<FlyIconType> icon = FlyIconOf(type);
    // A type without a fly icon gives an empty optional, which equals neither ticket and so falls
    // through to the bundle.
    if (icon == FlyIconType::普通抽奖券 || icon == FlyIconType::高级抽奖券) return FlyThenCredit(start, *icon, amount);

    RewardBundle reward;
    reward.Add(type, amount);
    reward.Grant();
    if (icon) FlyCredited(start, *icon, amount);
    if (FragmentQuality(type)) reward.Show();
}

} // namespace

void HomePanel::UpdateRewardClaimUI() {
    for (int i = 0; i < std::ssize(difficultyRewardIcons); ++i) {
        Image* chest = difficultyRewardIcons[i];
        if (!chest) continue;
        // The slot index is the mark, so the icons and glows must be stored in PassLevelType
        // order.
        const auto mark = static_cast<PassLevelType>(i);
        const bool claimed = PlayerData::IsLevelRewardClaimed(currentSelectLevel, currentDifficulty, mark);
        const bool claimable = !claimed && PlayerData::IsLevelCompleted(currentSelectLevel, currentDifficulty, mark);
        if (Object* tick = chest->GetObject().Child(0)) tick->SetActive(claimed);
        // An unearned chest stays clickable because its tap has to reach ShowRewardTip.
        if (Button* button = chest->GetObject().Get<Button>()) button->SetInteractable(!claimed);
        ShowAtNativeSize(*chest, ChestSprite(mark, claimable));
        SetShown(PartAt(difficultyRewardGlows, i), claimable);
    }
}

void HomePanel::OpenChest(PassLevelType mark) {
    // Tests only completion, not claiming: UpdateRewardClaimUI disables a claimed chest's button,
    // and LevelRewardPanel::Claim checks once more before it grants.
    if (!PlayerData::IsLevelCompleted(currentSelectLevel, currentDifficulty, mark)) return ShowRewardTip(mark);
    const DifficultyConfig* config = SelectedConfig();
    if (!config) return;
    if (auto* popup = UIManager::Instance()->OpenPanel<LevelRewardPanel>(true)) {
        popup->Init(ChestRewards(config->objectivesConfig, mark), currentSelectLevel, currentDifficulty, mark);
    }
}

Object* HomePanel::RewardTipBubble() const {
    return currentSelectDifficultyRewardText ? currentSelectDifficultyRewardText->GetObject().Parent() : nullptr;
}

void HomePanel::ShowRewardTip(PassLevelType mark) {
    Object* bubble = RewardTipBubble();
    const Object* chest = ObjectOf(PartAt(difficultyRewardIcons, ToInt(mark)));
    if (!bubble || !chest) return;
    // Only x follows the chest; the bubble keeps its own height.
    bubble->SetAnchoredPosition({chest->AnchoredPosition().x, bubble->AnchoredPosition().y});
    currentSelectDifficultyRewardText->SetText(LevelRewardPanel::ConditionText(mark));
    if (tipPanel) tipPanel->SetActive(true);
    // A second tap during the pop must stop the first tween, or both would drive the same scale.
    rewardTipTween.Kill();
    bubble->SetLocalScale(0);
    rewardTipTween = Tween::Scale(*bubble, 1, kTipPopSeconds).With(Ease::OutBack);
}

// Killing the pop halfway would leave the bubble shrunken, so its full size is restored by hand.
void HomePanel::ResetRewardTip() {
    rewardTipTween.Kill();
    if (Object* bubble = RewardTipBubble()) bubble->SetLocalScale(1);
}

void HomePanel::OnClickCloseTipPanel() {
    if (tipPanel) tipPanel->SetActive(false);
}

void HomePanel::RefreshOnlineReward() {
    onlineRewardUITickAcc = 0;
    UpdateOnlineRewardIconAndText();
    UpdateOnlineRewardRemainTime();
}

void HomePanel::UpdateOnlineRewardIconAndText() {
    if (!onlineRewardIcon || !onlineRewardText) return;
    const BasicGameConfig* economy = GameConfig::BasicGameConfig();
    // Without a config the icon falls back to the normal ticket and the text to "x0".
    const BonusRType type = economy ? economy->onlineRewardType : BonusRType::普通抽奖券;
    ShowAtNativeSize(*onlineRewardIcon, GetSpriteByBonus(type));
    onlineRewardIcon->GetObject().SetLocalScale(IconScaleOf(type));
    onlineRewardText->Format("x{}", economy ? std::max(0, economy->onlineRewardAmount) : 0);
}

void HomePanel::UpdateOnlineRewardRemainTime() {
    if (!onlineRewardRemainTimeText || !onlineRewardIcon) return;
    onlineRewardIcon->GetObject().Parent()->SetActive(!PlayerData::onlineRewardClaimed);
    const int seconds = std::max(0, PlayerData::onlineRewardRemainTime);
    // 125 seconds reads "2:05". Minutes do not roll over into hours, so 3725 seconds reads
    // "62:05". Only an unclaimed reward at zero reads as claimable.
    if (PlayerData::onlineRewardClaimed || seconds > 0) {
        onlineRewardRemainTimeText->Format("{}:{:02}", seconds / 60, seconds % 60);
    } else {
        onlineRewardRemainTimeText->SetText("可领取");
    }
}

void HomePanel::OnClickOnlineReward() {
    PlayClick();
    const BasicGameConfig* economy = GameConfig::BasicGameConfig();
    // A missing config ends the click before the claimed flag is set, so the reward is not used
    // up.
    if (PlayerData::onlineRewardClaimed || PlayerData::onlineRewardRemainTime > 0 || !economy) return;

    const Object& start = onlineRewardIcon ? onlineRewardIcon->GetObject() : GetObject();
    GrantOnlineReward(economy->onlineRewardType, std::max(0, economy->onlineRewardAmount), start.Position());
    // Set before the save and before the final refresh, which reads this flag to hide the icon's
    // parent.
    PlayerData::onlineRewardClaimed = true;
    PlayerData::SaveOnlineRewardData();
    PlayerData::AddTaskProgress(TaskType::领取在线奖励, 1);
    UpdateOnlineRewardRemainTime();
}

} // namespace holdout

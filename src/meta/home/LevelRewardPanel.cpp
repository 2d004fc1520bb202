/*
 * Shows one chest's rewards and pays them out. Init must come first, since it stores the rewards
 * and the level, difficulty and mark that identify the chest. Both buttons end in Claim, directly
 * or after a rewarded ad, and Claim builds the bundle, grants it, marks the chest and announces
 * the change.
 */
#include "meta/home/LevelRewardPanel.h"

#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "meta/home/LevelRewardItem.h"
#include "meta/rewards/Grants.h"
#include "services/SdkTool.h"
#include "ui/UIManager.h"

namespace holdout {

std::string_view LevelRewardPanel::ConditionText(PassLevelType mark) {
    switch (mark) {
    case PassLevelType::进度100: return "条件：进度100%";
    case PassLevelType::进度50: return "条件：进度50%";
    default: return "条件：进度10%";
    }
}

void LevelRewardPanel::Init(std::vector<BonusObjectives> rewards, LevelName level, Difficulty levelDifficulty,
                            PassLevelType mark) {
    rewardItems = std::move(rewards);
    levelName = level;
    difficulty = levelDifficulty;
    passLevelType = mark;
    if (passLevelTypeText) passLevelTypeText->SetText(ConditionText(mark));
    // The pictures must be in PassLevelType order, as the index is compared with the mark.
    for (int i = 0; i < std::ssize(chestPictures); ++i) chestPictures[i]->SetActive(i == ToInt(mark));
    if (!rewardItemsRoot || !rewardItemPrefab) return;

    // Clears the rows of an earlier Init before new ones are added.
    rewardItemsRoot->DestroyChildrenNow();
    for (const auto& [type, amount] : rewardItems) {
        auto* row = rewardItemPrefab->Instantiate(rewardItemsRoot).Get<LevelRewardItem>();
        if (row) row->Show(type, amount, false);
    }
}

void LevelRewardPanel::OnClickClose() { UIManager::Instance()->ClosePanel<LevelRewardPanel>(); }

void LevelRewardPanel::OnClickDoubleReward() {
    // A chest already claimed just closes, so no ad is played for nothing.
    if (IsClaimed()) return OnClickClose();
    SdkTool::ShowRewardedAd({this, [this] {
                                 PlayerData::AddTaskProgress(TaskType::看广告, 1);
                                 Claim(2);
                             }});
}

bool LevelRewardPanel::IsClaimed() const {
    return PlayerData::IsLevelRewardClaimed(levelName, difficulty, passLevelType);
}

void LevelRewardPanel::Claim(int multiplier) {
    OnClickClose();
    // Checked again here because the ad's callback arrives later than the check at the click. The
    // chest's fields are read after closing, so closing must leave this object alive.
    if (IsClaimed()) return;
    const RewardBundle rewards = BuildRewardData(multiplier);
    ApplyBuiltRewards(rewards);
    rewards.Show();
}

RewardBundle LevelRewardPanel::BuildRewardData(int multiplier) const {
    RewardBundle rewards;
    // A multiplier below 1 counts as 1. With 2, a reward of 50 becomes 100.
    for (const auto& [type, amount] : rewardItems) rewards.Add(type, std::max(1, multiplier) * amount);
    return rewards;
}

void LevelRewardPanel::ApplyBuiltRewards(const RewardBundle& rewards) const {
    rewards.Grant();
    // Marked before the event goes out, so listeners that look up the chest already find it
    // claimed.
    PlayerData::MarkLevelRewardClaimed(levelName, difficulty, passLevelType);
    EventManager::TriggerEvent(GameEvents::OnHomeRewardStatusChanged);
}

} // namespace holdout

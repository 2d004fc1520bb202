#pragma once

#include "data/LevelConfig.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "ui/PanelBase.h"

#include <vector>

namespace holdout {

struct RewardBundle;

/// Shows what a progress chest holds, and grants it once: as it is, or doubled for a video.
class LevelRewardPanel final : public PanelBase {
public:
    const Template* rewardItemPrefab = nullptr;
    Ref<Object> rewardItemsRoot;
    Ref<Text> passLevelTypeText;
    std::vector<Ref<Object>> chestPictures; ///< By `PassLevelType`.

    void Init(std::vector<BonusObjectives> rewards, LevelName level, Difficulty levelDifficulty, PassLevelType mark);
    void OnClickClose();
    void OnClickGetReward() { Claim(1); }
    void OnClickDoubleReward();

    /// What the player must reach to open the chest.
    static std::string_view ConditionText(PassLevelType mark);

    static void RegisterTemplate();

private:
    bool IsClaimed() const;
    /// Closes the popup, and grants unless the chest is claimed already.
    void Claim(int multiplier);
    RewardBundle BuildRewardData(int multiplier) const;
    void ApplyBuiltRewards(const RewardBundle& rewards) const;

    std::vector<BonusObjectives> rewardItems;
    LevelName levelName{};
    Difficulty difficulty{};
    PassLevelType passLevelType{};
};

} // namespace holdout

#pragma once

#include <string>
#include <vector>

#include "battle/screens/LootList.h"
#include "data/Enums.h"
#include "engine/gui/Button.h"
#include "engine/gui/SkeletonGraphic.h"
#include "ui/PanelBase.h"

namespace holdout {

/// What the victory and the defeat screen share: the banner, the loot and its doubling, and the way home.
class ResultPanel : public PanelBase {
public:
    std::vector<Ref<Image>> animationButtons;
    Ref<Object> rewardListContainer;
    Ref<Button> doubleRewardButton;
    Ref<SkeletonGraphic> shieldSkeleton;
    std::string shieldStartAnimationName, shieldLoopAnimationName;
    const Template* rewardItemPrefab = nullptr; ///< the configuration's reward cell when unset
    std::vector<Ref<RewardItem>> currentRewardItems;

    void OnClickConfirm();
    void OnClickDoubleReward();

    void OnCreate() override;
    void OnPanelClosed() override;

protected:
    ResultPanel(std::string startAnimation, std::string loopAnimation)
        : shieldStartAnimationName(std::move(startAnimation)), shieldLoopAnimationName(std::move(loopAnimation)) {}

    /// Stops the battle, and starts the sound and the banner.
    void Announce(AudioKey sound);
    /// Lists the whole tally, and grants what no earlier screen of this battle has.
    void ListAndGrantLoot();
    /// A video may end late, or twice: its reward is given only while the button that asked for it still works.
    bool StillOffers(const Button& button) const { return IsLive() && button.Interactable(); }

    virtual void OnRewardDoubled();

private:
    static void SaveRewardsToPlayerData();
    void DoubleReward();
    void DoubleRewardShow();
};

} // namespace holdout

#pragma once

#include "framework/OrderedMap.h"
#include "ui/PanelBase.h"
#include "ui/RewardItem.h"

#include <string>
#include <variant>
#include <vector>

namespace holdout {

/// Presents rewards that are granted already, one cell after another. A tap shows the rest, the next one closes it.
class GetRewardPanel final : public PanelBase {
public:
    Ref<Object> rewardListContainer;
    Ref<SkeletonGraphic> panelSkeleton;
    std::string panelStartAnimationName = "Zhankai";
    std::string panelLoopAnimationName = "xingxing";
    const Template* rewardItemPrefab = nullptr; ///< The configuration's, when null.

    /// Opens the popup, stacked, and sets its rewards.
    static void Show(OrderedMap<RewardType, int> rewards, OrderedMap<GunName, int> gunFragments = {},
                     OrderedMap<TowerName, int> towerFragments = {});
    /// After opening the popup.
    void SetRewardData(OrderedMap<RewardType, int> rewards, OrderedMap<GunName, int> gunFragments = {},
                       OrderedMap<TowerName, int> towerFragments = {});
    /// Starts the cells, once for each `SetRewardData`.
    void TryGenerateRewardItems();
    void OnClickClose();

    const std::vector<Ref<RewardItem>>& CurrentRewardItems() const { return currentRewardItems; }

    void OnPanelOpened() override;
    void OnPanelClosed() override;

    static void RegisterTemplate();

private:
    struct Reward {
        std::variant<RewardType, GunName, TowerName> kind;
        int amount;
    };

    /// What gets a cell, in order.
    std::vector<Reward> Rewards() const;
    /// Logs what is missing.
    bool CanGenerate();
    Routine GenerateOneByOne();
    Object& CreateCell(const Reward& reward);
    void StopGenerating();
    void ClearCells();

    std::vector<Ref<RewardItem>> currentRewardItems;
    RoutineHandle generateCoroutine;
    bool hasGenerated = false, isAnimationSkipped = false, isAnimationFinished = false;
    OrderedMap<RewardType, int> rewardDictionary;
    OrderedMap<GunName, int> gunFragmentDictionary;
    OrderedMap<TowerName, int> towerFragmentDictionary;
};

} // namespace holdout

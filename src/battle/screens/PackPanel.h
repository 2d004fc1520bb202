#pragma once

#include <vector>

#include "battle/screens/LootList.h"
#include "ui/PanelBase.h"

namespace holdout {

/// The bag: lists the loot gathered so far while the battle stands still.
class PackPanel final : public PanelBase {
public:
    Ref<Object> body;
    Ref<Object> root;                           ///< the parent of the cells
    const Template* rewardItemPrefab = nullptr; ///< the configuration's reward cell when unset
    std::vector<Ref<RewardItem>> currentRewardItems;

    /// Lists the loot afresh.
    void Init() { ListLoot("PackPanel", root, rewardItemPrefab, currentRewardItems); }
    void OnClickClose();

    void OnPanelOpened() override;

    static void RegisterTemplate();
};

} // namespace holdout

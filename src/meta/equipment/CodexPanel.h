#pragma once

#include "meta/equipment/CodexItem.h"
#include "ui/PanelBase.h"

#include <vector>

namespace holdout {

/// The popup that lists every kind of zombie.
class CodexPanel final : public PanelBase {
public:
    Ref<Object> body;
    const Template* codexItemPrefab = nullptr;
    Ref<Object> codexItemsContainer;
    std::vector<Ref<CodexItem>> codexItems;

    /// Builds the cells, once.
    void EnsureInitialized();
    void RefreshAllItems();
    void OnClickClose();

    void OnPanelOpened() override;
    void OnPanelClosed() override { RefreshAllItems(); }

    static void RegisterTemplate();
};

} // namespace holdout

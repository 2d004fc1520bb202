#pragma once

#include "engine/gui/Button.h"
#include "ui/PanelBase.h"

namespace holdout {

/// The reward for sharing the game: a large one for the first time, and then a small one each day.
class SharePanel final : public PanelBase {
public:
    const Template* rewardItemPrefab = nullptr;
    Ref<Object> rewardItemsRoot;
    Ref<Button> shareBtn, GetBtn;

    void RefreshView();
    void OnClickShare();
    /// Grants without asking whether it is due: only then is its button there.
    void OnClickGet();
    void OnClickClose();

    void OnPanelOpened() override { RefreshView(); }

    static void RegisterTemplate();

private:
    void OnShared();
};

} // namespace holdout

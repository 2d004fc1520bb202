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
    /// Its button is there only while the reward is due.
    void OnClickGet();
    void OnClickClose();

    void OnPanelOpened() override { RefreshView(); }
    void OnUpdate() override { FollowNewDay(); }

    static void RegisterTemplate();

private:
    void OnShared();
    /// If the day has turned since the view was drawn, draws it again.
    void FollowNewDay();

    int _shownPlayDay = 0;
};

} // namespace holdout

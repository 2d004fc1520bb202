#pragma once

#include <array>

#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "ui/PanelBase.h"

namespace holdout {

class OneOutOfThreeItem;
class OneOutOfThreeManager;

/// Stops the battle and offers three bonuses, of which the player takes one, or all for a video.
class OneOutOfThreePanel final : public PanelBase {
public:
    const Template* _itemPrefab = nullptr;
    Ref<Object> _root;
    Ref<Object> _itemContainer;
    Ref<Button> _btnRefresh, _btnRefreshFree, _btnGetAll;
    Ref<Text> _tipText; ///< goes with `_btnRefresh`
    std::array<Ref<OneOutOfThreeItem>, 3> _bonusDatas;

    void OnBtnRefreshFreeClicked();
    void OnBtnRefreshClicked();
    void OnBtnGetAllClicked();

    void OnPanelCreated() override;
    void Open() override;
    void OnPanelOpened() override;
    void OnPanelClosed() override;

    static void RegisterTemplate();

private:
    void InitBonusDatas(bool isRewardAd);
    void UpdateRefreshButtons();
    void UnbindButtons();
    void TakeAll();

    Ref<OneOutOfThreeManager> _cardsSource; ///< the battle from which the cards were drawn
};

} // namespace holdout

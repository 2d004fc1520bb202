#pragma once

#include "engine/gui/Button.h"
#include "engine/gui/SkeletonGraphic.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// A pack of coins, energy or tickets on the shop's shelf. A video pack is sold for diamonds once the videos are used.
class SupplyItem final : public Component {
public:
    Ref<Image> backgroundImage; ///< The pack's picture.
    Ref<Image> currencyIcon;
    Ref<Text> titleText, countText, priceText;
    Ref<Button> button;
    Ref<SkeletonGraphic> soldOutSkeleton;

    /// May be called again. The colour is the count's.
    void Init(int count, int price, Color priceTextColor, Action action, const Sprite* backgroundSprite,
              std::string_view title, bool isAd);
    /// Switches a video pack between its free form and its diamond form.
    void UpdateAdState(bool hasRemaining);
    void SetDiamondFallback(Action action) { diamondAction = std::move(action); }
    void OnClick();
    void PlayClickAnimation();

    void OnDestroy() override;

private:
    void ShowFree();

    Action onClickAction;
    Vec2 buttonOriginalScale{1};
    Action diamondAction, adAction;
    int priceValue = 0; ///< Diamonds.
    bool isAdItem = false;
};

} // namespace holdout

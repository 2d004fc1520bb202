/*
 * Shows one pack and passes its click on to whichever action is current. Init stores the action as
 * the video one or the diamond one, SetDiamondFallback adds the second to a video pack, and
 * UpdateAdState then chooses between them along with the icon and price.
 */
#include "meta/shop/SupplyItem.h"

#include "data/GameConfig.h"
#include "meta/shop/ShopParts.h"

namespace holdout {

void SupplyItem::Init(int count, int price, Color priceTextColor, Action action, const Sprite* backgroundSprite,
                      std::string_view title, bool isAd) {
    priceValue = price;
    isAdItem = isAd;
    // The action goes into one slot and the other is emptied, so a repeated Init can't leave an
    // action from the pack shown before.
    adAction = isAd ? action : Action();
    diamondAction = isAd ? Action() : action;
    onClickAction = std::move(action);

    if (isAd) {
        ShowFree();
    } else {
        priceText->SetNumber(price);
    }
    countText->Format("x{}", count);
    countText->color = priceTextColor;
    backgroundImage->sprite = backgroundSprite;
    titleText->SetText(title);

    if (!button) return;
    // Init may run again, and without this removal one tap would buy twice.
    button->onClick.Remove(this);
    button->onClick.Add({this, &SupplyItem::OnClick});
    // In mid-bounce its scale is not the one to come back to.
    if (!Tween::IsTweening(button->GetObject())) buttonOriginalScale = button->GetObject().LocalScale();
}

void SupplyItem::ShowFree() {
    currencyIcon->sprite = GameConfig::Sprites().adIcon;
    priceText->SetText("免费");
}

void SupplyItem::UpdateAdState(bool hasRemaining) {
    if (button) button->SetInteractable(true);
    if (!isAdItem) return;
    if (soldOutSkeleton) Shop::ShowWithHolder(*soldOutSkeleton, false);
    if (hasRemaining) {
        ShowFree();
        onClickAction = adAction;
    } else {
        currencyIcon->sprite = GameConfig::Sprites().diamondIcon;
        priceText->SetNumber(priceValue);
        // Without a fallback the earlier action stays, so a click still has something to call.
        if (diamondAction) onClickAction = diamondAction;
    }
}

void SupplyItem::OnClick() {
    PlayClickAnimation();
    Shop::PlayPurchaseSound();
    onClickAction();
}

void SupplyItem::PlayClickAnimation() { Shop::PlayBuyAnimation(button, buttonOriginalScale); }

void SupplyItem::OnDestroy() {
    if (button) button->onClick.Remove(this);
}

} // namespace holdout

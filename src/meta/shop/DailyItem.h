#pragma once

#include "data/Enums.h"
#include "engine/gui/Button.h"
#include "engine/gui/SkeletonGraphic.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// A cell of the day's offers: fragments for coins, or the free diamonds. It is sold out while its button is off.
class DailyItem final : public Component {
public:
    static constexpr int kNoEntry = -1;

    DailyItemType dailyItemType = DailyItemType::Random;
    Ref<SkeletonGraphic> soldOutSkeleton;
    Ref<Button> buyBtn;
    Ref<Image> itemShardQuailtyImage, quailtyImage, itemIconImage, currencyIcon;
    Ref<Text> itemNameText, itemPriceText, countText;
    Ref<Object> diamondIconTargetPosition;

    /// Once, on a new cell. `price` is that of one fragment, `entryId` the offer's slot in the profile.
    void Init(DailyItemType dailyItemType, int price, int count, int entryId);
    void RandomItem(int price, int count);
    void FreeDiamond();
    static Vec2 GetWeaponScale(GunType gunType);

    void OnClickRandomItem();
    void OnClickFreeDiamond();
    void PlayClickAnimation();
    void ApplyPurchasedState();
    void UpdateSoldOutState();

private:
    void ShowGun(int gunId);
    void ShowTower(TowerName tower, Quality towerQuality);
    void ShowAdMark();
    /// Zooms the stage under the icon, so that a pistol, a rifle and a tower all fill the window.
    void FitIcon();
    /// True when the day has turned, and the shop has just replaced this cell.
    bool ReplacedByNewDay();

    int entryId = kNoEntry;
    Quality quality = Quality::Green;
    int count = 0;
    int price = 0; ///< Coins for all the fragments.
    Vec2 buyBtnOriginalScale{1};
};

} // namespace holdout

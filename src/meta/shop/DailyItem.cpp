/*
 * Runs one cell of the daily shop, which sells fragments of a gun or tower for coins or gives
 * diamonds away. Init picks one of the two kinds, and the click handler it adds matches that kind.
 * What is on offer and whether it was bought lives in PlayerData under the slot number, so the
 * cell looks its entry up again on a click. The button's interactable state doubles as the
 * sold-out state: whatever changes it has to update the mark afterwards.
 */
#include "meta/shop/DailyItem.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/rewards/Grants.h"
#include "meta/shop/ShopPanel.h"
#include "meta/shop/ShopParts.h"
#include "services/SdkTool.h"
#include "ui/TipPopup.h"

namespace holdout {
namespace {

constexpr float kGunTilt = 30, kTowerScale = 0.5f;

// The pointer leads into the saved entry itself, so a change through it is what SaveDailyShop
// later writes.
PlayerData::DailyItemData* FindEntry(int entryId) {
    const auto found = PlayerData::dailyShopItems.find(entryId);
    return found == PlayerData::dailyShopItems.end() ? nullptr : &found->second;
}

void GiveDiamonds(Vec2 start, const Object* target) {
    const int amount = GameConfig::Economy().dailyFreeDiamondAmount;
    // With no target the icons end where they started, and the diamonds are still credited.
    FlyIconPanel::Show(start, target ? target->Position() : start, FlyIconType::钻石, amount,
                       CreditOnLanding(FlyIconType::钻石, amount));
    Shop::PlayPurchaseSound();
}

} // namespace

// Meant to run once for a cell, since it adds a click handler and a second run would add another.
void DailyItem::Init(DailyItemType type, int unitPrice, int fragments, int slot) {
    dailyItemType = type;
    entryId = slot;
    if (type == DailyItemType::Random) {
        RandomItem(unitPrice, fragments);
        buyBtn->onClick.Add({this, &DailyItem::OnClickRandomItem});
    } else if (type == DailyItemType::FreeDiamond) {
        FreeDiamond();
        buyBtn->onClick.Add({this, &DailyItem::OnClickFreeDiamond});
        buyBtn->GetObject().SetName("FreeDiamond");
        itemShardQuailtyImage->GetObject().SetActive(false);
        diamondIconTargetPosition = FlyTargetOf(FlyIconType::钻石);
    }
    // Comes after the branches above, as they choose the sprite whose size is taken.
    itemIconImage->SetNativeSize();
    FitIcon();
    UpdateSoldOutState();
    // Remembered before the first press, so that a press in the middle of the animation does not
    // take a half-way scale for the normal one.
    buyBtnOriginalScale = buyBtn->GetObject().LocalScale();
}

void DailyItem::RandomItem(int unitPrice, int fragments) {
    // The price covers the whole lot: 5 fragments at 100 coins cost 500.
    price = unitPrice * fragments;
    count = fragments;
    itemNameText->SetText("");
    itemIconImage->sprite = nullptr;
    // These are the defaults of an empty slot. With no entry the cell keeps a blank name, no
    // picture and green, and its button is off, which also shows it as sold out.
    quality = Quality::Green;

    const PlayerData::DailyItemData* entry = FindEntry(entryId);
    if (entry && entry->gunId > 0) {
        ShowGun(entry->gunId);
    } else if (entry && entry->towerId > 0) {
        ShowTower(TowerName{entry->towerId}, entry->quality);
    }
    itemPriceText->SetNumber(price);
    quailtyImage->sprite = SpriteOfQuality(GameConfig::Sprites().daliyQualitySprites, quality);
    itemShardQuailtyImage->sprite = SpriteOfQuality(GameConfig::Sprites().daliyQualityShardSprites, quality);
    countText->Format("x{}", count);
    buyBtn->SetInteractable(entry && !entry->purchased);
}

void DailyItem::ShowGun(int gunId) {
    for (const auto& [name, gun] : GameConfig::GunDatas()) {
        // The table is keyed by name, so the id is searched for. An id that is not found leaves
        // the defaults in place.
        if (gun->id != gunId) continue;
        itemNameText->SetText(EnumName(name));
        itemIconImage->sprite = GameConfig::Sprites().GetGunSpriteByEnum(GunName{gunId});
        itemIconImage->GetObject().SetLocalRotation(kGunTilt);
        itemIconImage->GetObject().SetLocalScale(GetWeaponScale(gun->gunType));
        quality = gun->quality;
        return;
    }
}

void DailyItem::ShowTower(TowerName tower, Quality towerQuality) {
    itemNameText->SetText(EnumName(tower));
    itemIconImage->sprite = GameConfig::Sprites().GetTowerSpriteByEnum(tower);
    itemIconImage->GetObject().SetLocalScale(kTowerScale);
    quality = towerQuality;
}

Vec2 DailyItem::GetWeaponScale(GunType gunType) {
    // A gun type outside the enumeration keeps its full size.
    if (!IsDefined(gunType)) return Vec2(1);
    return Vec2(gunType == GunType::Pistol ? 0.7f : 0.4f);
}

void DailyItem::FreeDiamond() {
    price = 0;
    quality = Quality::Gold;
    itemNameText->SetText("免费钻石");
    itemIconImage->sprite = GameConfig::Sprites().diamondIcon;
    quailtyImage->sprite = SpriteOfQuality(GameConfig::Sprites().daliyQualitySprites, quality);
    countText->Format("x{}", GameConfig::Economy().dailyFreeDiamondAmount);
    itemPriceText->SetText("免费");
    // The first gift of the day needs no video, so the currency icon is hidden. From then on the
    // cell carries the ad mark.
    if (PlayerData::dailyFreeDiamondClaimed) {
        ShowAdMark();
    } else {
        Shop::ShowWithHolder(*currencyIcon, false);
    }
    // The count of videos left rules the button even before the free gift is taken.
    buyBtn->SetInteractable(PlayerData::dailyAdClaimDiamondCount > 0);
}

void DailyItem::ShowAdMark() {
    Shop::ShowWithHolder(*currencyIcon, true);
    currencyIcon->sprite = GameConfig::Sprites().adIcon;
    currencyIcon->SetNativeSize();
}

bool DailyItem::ReplacedByNewDay() {
    auto* shop = GetObject().GetInParents<ShopPanel>();
    return shop && shop->FollowNewDay();
}

void DailyItem::OnClickRandomItem() {
    // Checked before anything else: when the shop has just moved on to a new day, this cell's
    // offer is yesterday's, and neither the price nor the entry may be used.
    if (ReplacedByNewDay()) return;
    PlayClickAnimation();
    PlayerData::DailyItemData* entry = FindEntry(entryId);
    if (!entry) return;
    // Having exactly the price is enough. Refused before any coin is taken, so a failed purchase
    // changes nothing.
    if (PlayerData::coin < price) return TipPopup::Show("金币不足");

    PlayerData::AddCoin_Diamond_Energy(-price, 0, 0);
    if (entry->gunId > 0) {
        PlayerData::AddGunProgress(GunName{entry->gunId}, count, 0);
    } else if (entry->towerId > 0) {
        PlayerData::AddTowerProgress(TowerName{entry->towerId}, count, 0);
    }
    Shop::PlayPurchaseSound();
    // Set on the saved entry before saving, so the slot stays sold when the shop is built again
    // the same day.
    entry->purchased = true;
    PlayerData::SaveDailyShop();
    PlayerData::AddTaskProgress(TaskType::商店购买, 1);
    ApplyPurchasedState();
}

void DailyItem::OnClickFreeDiamond() {
    if (ReplacedByNewDay()) return;
    PlayClickAnimation();
    const Vec2 start = GetObject().Position();
    if (!PlayerData::dailyFreeDiamondClaimed) {
        GiveDiamonds(start, diamondIconTargetPosition);
        PlayerData::dailyFreeDiamondClaimed = true;
        PlayerData::SaveDailyFlags();
        return ShowAdMark();
    }
    if (PlayerData::dailyAdClaimDiamondCount <= 0) return;

    // Without an owner: a video that is watched across midnight outlives this cell, and still pays.
    SdkTool::ShowRewardedAd([cell = Ref<DailyItem>(this), start, target = diamondIconTargetPosition] {
        // Uses the captured start and target instead of members, because the cell may be gone. The
        // progress, the diamonds and the count do not depend on it.
        PlayerData::AddTaskProgress(TaskType::看广告, 1);
        GiveDiamonds(start, target);
        // The count drops first, whether or not the cell still exists. From 2 it falls to 1 and
        // the button stays on; from 1 it falls to 0 and the cell, if still there, is marked as
        // sold out.
        if (--PlayerData::dailyAdClaimDiamondCount <= 0 && cell) cell->ApplyPurchasedState();
        PlayerData::SaveDailyFlags();
    });
}

void DailyItem::PlayClickAnimation() { Shop::PlayBuyAnimation(buyBtn, buyBtnOriginalScale); }

void DailyItem::ApplyPurchasedState() {
    buyBtn->SetInteractable(false);
    UpdateSoldOutState();
}

void DailyItem::UpdateSoldOutState() {
    if (!soldOutSkeleton) return;
    const bool soldOut = !buyBtn->Interactable();
    Shop::ShowWithHolder(*soldOutSkeleton, soldOut);
    // The animation is played when the skeleton has its data; without it the object is still
    // shown.
    if (soldOut && soldOutSkeleton->Data()) soldOutSkeleton->Play("sell");
}

} // namespace holdout

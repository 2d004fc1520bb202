/*
 * Turns rewards into profile changes, icons and flights. A bundle first gathers amounts and drawn
 * fragments; then `Grant` writes them to the profile and `Show` displays the same totals. Flights
 * come in two kinds: `FlyCredited` is for goods the profile already has, while `FlyThenCredit`
 * books them as sent and credits them on landing. Mixing the two up would pay a reward twice or
 * not at all.
 */
#include "meta/rewards/Grants.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/home/HeaderPanel.h"
#include "meta/home/NavigationPanel.h"
#include "services/WeightSelector.h"
#include "ui/GetRewardPanel.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

// The member pointer lets one function serve all three currencies. Null when the header does not
// exist or lacks that icon.
Object* HeaderIcon(Ref<Image> HeaderPanel::*icon) {
    const HeaderPanel* header = UIManager::Instance()->GetPanel<HeaderPanel>();
    return header && header->*icon ? &(header->*icon)->GetObject() : nullptr;
}

Object* ShopIcon() {
    const NavigationPanel* bar = UIManager::Instance()->GetPanel<NavigationPanel>();
    return bar ? bar->GetShopIconPosition() : nullptr;
}

} // namespace

void RewardBundle::Add(BonusRType type, int amount) {
    amount = std::max(0, amount);
    switch (type) {
    case BonusRType::金币: return AddAmount(RewardType::金币, amount);
    case BonusRType::钻石: return AddAmount(RewardType::钻石, amount);
    case BonusRType::普通抽奖券: return AddAmount(RewardType::普通抽奖券, amount);
    case BonusRType::高级抽奖券: return AddAmount(RewardType::高级抽奖券, amount);
    case BonusRType::人物经验: return AddAmount(RewardType::人物经验, amount);
    default:
        // The draws are made here, not in `Grant`, so what is shown and what is paid agree. A type
        // without a fragment quality adds nothing.
        if (const auto quality = FragmentQuality(type)) DrawFragmentsByQuality(*quality, amount);
    }
}

void RewardBundle::DrawFragmentsByQuality(Quality quality, int times) {
    for (int i = 0; i < times; ++i) {
        // Gun or tower is picked anew for each draw, so ten draws can spread over several of both,
        // and repeats add up in one entry.
        const auto [gun, tower] =
            WeightSelector::PickDailyGunOrTowerFragment(quality, WeightSelector::PickGunOverTower());
        if (gun) ++gunFragments[static_cast<GunName>(gun->id)];
        if (tower) ++towerFragments[static_cast<TowerName>(tower->id)];
    }
}

void RewardBundle::DrawGunFragmentsByQuality(Quality quality, int times) {
    for (int i = 0; i < times; ++i) {
        const GunData* gun = WeightSelector::PickDailyGunFragment(quality);
        if (gun) ++gunFragments[static_cast<GunName>(gun->id)];
    }
}

// The bundle keeps its contents, so a second call would pay everything again. Kinds that come to
// nothing are skipped: a bundle of coins alone makes a single call to the profile.
void RewardBundle::Grant() const {
    const int coins = amounts.ValueOr(RewardType::金币), diamonds = amounts.ValueOr(RewardType::钻石);
    if (coins > 0 || diamonds > 0) PlayerData::AddCoin_Diamond_Energy(coins, diamonds, 0);
    const int normal = amounts.ValueOr(RewardType::普通抽奖券), advanced = amounts.ValueOr(RewardType::高级抽奖券);
    if (normal > 0 || advanced > 0) PlayerData::AddTicket(normal, advanced);
    if (const int exp = amounts.ValueOr(RewardType::人物经验); exp > 0) PlayerData::AddPlayerLevel_PlayerExp(0, exp);
    for (const auto& [gun, count] : gunFragments) {
        if (count > 0) PlayerData::AddGunProgress(gun, count, 0);
    }
    for (const auto& [tower, count] : towerFragments) {
        if (count > 0) PlayerData::AddTowerProgress(tower, count, 0);
    }
}

void RewardBundle::Show() const { GetRewardPanel::Show(amounts, gunFragments, towerFragments); }

const Sprite* GetSpriteByBonus(BonusRType type) {
    const UISprites& sprites = GameConfig::Sprites();
    // Fragments share a sprite per quality and have no case in the switch below, so they are
    // handled first.
    if (const auto quality = FragmentQuality(type)) return SpriteOfQuality(sprites.daliyQualityShardSprites, *quality);
    switch (type) {
    case BonusRType::金币: return sprites.coinIcon;
    case BonusRType::钻石: return sprites.diamondIcon;
    case BonusRType::普通抽奖券: return sprites.normalTicketIcon;
    case BonusRType::高级抽奖券: return sprites.advancedTicketIcon;
    case BonusRType::人物经验: return sprites.characterExperienceIcon;
    default: return nullptr;
    }
}

float IconScaleOf(BonusRType type) {
    switch (type) {
    case BonusRType::金币:
    case BonusRType::钻石: return 0.5f;
    case BonusRType::普通抽奖券:
    case BonusRType::高级抽奖券: return 0.2f;
    case BonusRType::人物经验: return 0.4f;
    // Fragments end up here too and keep their native size.
    default: return 1;
    }
}

Object* FlyTargetOf(FlyIconType type) {
    switch (type) {
    case FlyIconType::金币: return HeaderIcon(&HeaderPanel::coinIcon);
    case FlyIconType::钻石: return HeaderIcon(&HeaderPanel::diamondIcon);
    case FlyIconType::体力: return HeaderIcon(&HeaderPanel::energyIcon);
    case FlyIconType::普通抽奖券:
    case FlyIconType::高级抽奖券: return ShopIcon();
    // 银币 ends up here too, so it has no target.
    default: return nullptr;
    }
}

namespace {

Parcel ParcelOf(FlyIconType type, int amount) {
    switch (type) {
    case FlyIconType::金币: return {.coin = amount};
    case FlyIconType::钻石: return {.diamond = amount};
    case FlyIconType::体力: return {.energy = amount};
    case FlyIconType::普通抽奖券: return {.normalTicket = amount};
    case FlyIconType::高级抽奖券: return {.advancedTicket = amount};
    case FlyIconType::银币: return {}; // a battle's money, not the profile's
    }
    // A value that the switch does not list gives an empty parcel.
    return {};
}

} // namespace

// Credits at once, with no stage in flight.
void Credit(FlyIconType type, int amount) { PlayerData::AddGoods(ParcelOf(type, amount)); }

// More than a factory: the goods are booked as sent during this call, and only the landing waits
// for the returned action. So call it just when a flight starts, and let the action run once. It
// holds its own copy of the parcel, so what lands is exactly what was sent.
Action CreditOnLanding(FlyIconType type, int amount) {
    const Parcel goods = ParcelOf(type, amount);
    PlayerData::SendGoods(goods);
    return [goods] { PlayerData::LandGoods(goods); };
}

void FlyCredited(Vec2 start, FlyIconType type, int amount) {
    // The goods are in the profile already, so skipping the flight costs only the effect.
    if (const Object* target = FlyTargetOf(type)) FlyIconPanel::Show(start, target->Position(), type, amount);
}

void FlyThenCredit(Vec2 start, FlyIconType type, int amount) {
    const Object* target = FlyTargetOf(type);
    // Shown even without a target, because the credit depends on the landing.
    FlyIconPanel::Show(start, target ? target->Position() : start, type, amount, CreditOnLanding(type, amount));
}

} // namespace holdout

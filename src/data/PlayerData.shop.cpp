/*
 * Rolls the day's shop stock and keeps it in the profile store. GetOrGenerateTodayDailyShop is the
 * way in: it returns the current stock, or rolls and saves a new one when there is none or its
 * date key is not today's. Each slot gets a count and a gun or tower, with the price taken from
 * the table row that matches the treasure box level. The store holds a list of slot ids, one
 * record per id and the date key, and loading finds the records through that list.
 */
#include "data/PlayerData.h"

#include "data/DayKey.h"
#include "data/GameConfig.h"
#include "data/ProfileStore.h"
#include "services/WeightSelector.h"

namespace holdout {

using namespace profile;

namespace {

using Item = PlayerData::DailyItemData;

const DailyShopData* CurrentRow() {
    // The level is a plain static field, so it must be loaded before it can choose the row.
    PlayerData::EnsureLoaded();
    return PlayerData::ResolveDailyShopDataForPlayerLevel(PlayerData::treasureBoxLevel);
}

Quality PickQuality(const DailyShopData& row) {
    const QualityWeight weights[] = {{Quality::Green, row.greenWeight},
                                     {Quality::Blue, row.blueWeight},
                                     {Quality::Purple, row.purpleWeight},
                                     {Quality::Gold, row.goldWeight},
                                     {Quality::Red, row.redWeight}};
    return WeightSelector::PickDailyItemQuality(weights);
}

/// Null for an empty table.
template <class Name, class Row>
const Row* PickAny(const OrderedMap<Name, const Row*>& table) {
    return table.empty() ? nullptr : (table.begin() + Random::Int(0, static_cast<int>(table.size())))->second;
}

Item ItemOf(PlayerData::GunOffer offer, int count) {
    // With no gun there is no id or quality to copy, so all but the count keep their defaults.
    if (!offer.gun) return {.count = count};
    return {.gunId = offer.gun->id, .quality = offer.gun->quality, .unitPrice = offer.price, .count = count};
}

Item ItemOf(PlayerData::TowerOffer offer, int count) {
    return {.towerId = ToInt(offer.tower), .quality = offer.quality, .unitPrice = offer.price, .count = count};
}

/// False for a slot that is absent from the store or was damaged there.
bool IsIntact(const Item& item) {
    const bool known = IsDefined(GunName{item.gunId}) || (item.towerId > 0 && IsDefined(TowerName{item.towerId}));
    // The last test keeps unitPrice * count within int: for a count of 10 the highest price
    // allowed is 214748364. The count is checked first, so the division never meets 0.
    return known && IsDefined(item.type) && IsDefined(item.quality) && item.count > 0 && item.unitPrice >= 0 &&
           item.unitPrice <= kNoLimit / item.count;
}

} // namespace

std::string PlayerData::GetDailyShopItemKey(int id) { return DataKeys::DailyShopItemPrefix + std::to_string(id); }

void PlayerData::LoadDailyShop() {
    dailyShopDateKey = ReadText(DataKeys::DailyShopDateKey);
    std::vector<int> ids;
    ReadJson(DataKeys::DailyShopItemIds, ids);
    dailyShopItems.clear();
    for (const int id : ids) {
        Item item;
        ReadJson(GetDailyShopItemKey(id), item);
        // A damaged slot is dropped and the rest of the day's stock stays. If none survive, the
        // empty map makes GetOrGenerateTodayDailyShop roll again.
        if (IsIntact(item)) dailyShopItems[id] = item;
    }
}

void PlayerData::SaveDailyShop() {
    EnsureLoaded();
    std::vector<int> ids;
    for (const auto& [id, item] : dailyShopItems) {
        ids.push_back(id);
        Write(GetDailyShopItemKey(id), item);
    }
    Write(DataKeys::DailyShopItemIds, ids);
    // Stock saved without a date would not match today's key at the next request and would be
    // rolled anew.
    if (dailyShopDateKey.empty()) dailyShopDateKey = TodayCstKey();
    Write(DataKeys::DailyShopDateKey, dailyShopDateKey);
}

// Returns the live map, not a copy, so a caller that changes an item must call SaveDailyShop to
// keep the change.
std::map<int, Item>& PlayerData::GetOrGenerateTodayDailyShop() {
    EnsureLoaded();
    if (dailyShopItems.empty() || dailyShopDateKey != TodayCstKey()) {
        GenerateDailyShopForToday();
        SaveDailyShop();
    }
    return dailyShopItems;
}

// Replaces the stock and date in memory only; saving is left to the caller.
void PlayerData::GenerateDailyShopForToday() {
    EnsureLoaded();
    dailyShopItems.clear();
    for (int id = 0; id < kDailyShopSlots; ++id) dailyShopItems[id] = PickRandomDailyItem();
    dailyShopDateKey = TodayCstKey();
}

Item PlayerData::PickRandomDailyItem() {
    const int count = WeightSelector::PickDailyItemCount();
    const bool towerFirst = Random::Int(0, 2) == 1;
    // Both kinds get a turn in random order, so when the first yields no id or no price above 0,
    // the other is tried with the same count.
    for (const bool tower : {towerFirst, !towerFirst}) {
        const Item item = tower ? ItemOf(PickRandomTowerAndPrice(), count) : ItemOf(PickRandomGunAndPrice(), count);
        if ((item.towerId > 0 || item.gunId > 0) && item.unitPrice > 0) return item;
    }

    // Reached when neither kind gave a priced item, for instance without a shop row. Any gun then
    // fills the slot, even at price 0, and a tower offer is taken as it comes if there are no
    // guns.
    const GunData* gun = PickAny(GameConfig::GunDatas());
    if (!gun) return ItemOf(PickRandomTowerAndPrice(), count);
    const DailyShopData* row = CurrentRow();
    return ItemOf(GunOffer{gun, row ? GetCoinsByQuality(*row, gun->quality) : 0}, count);
}

PlayerData::GunOffer PlayerData::PickRandomGunAndPrice() {
    const DailyShopData* row = CurrentRow();
    if (!row) return {};
    const GunData* gun = WeightSelector::PickDailyGunFragment(PickQuality(*row));
    if (!gun) gun = PickAny(GameConfig::GunDatas());
    if (!gun) return {};
    // Priced by the gun's own quality, not the one drawn: if Red was drawn and the fallback gave a
    // Green gun, greenPrice applies.
    return {gun, GetCoinsByQuality(*row, gun->quality)};
}

PlayerData::TowerOffer PlayerData::PickRandomTowerAndPrice() {
    const DailyShopData* row = CurrentRow();
    if (!row) return {};
    const Quality quality = PickQuality(*row);
    const TowerData* tower = WeightSelector::PickDailyTowerFragment(quality);
    if (!tower) tower = PickAny(GameConfig::TowerDatas());
    if (!tower) return {.quality = quality};
    return {TowerName{tower->id}, tower->quality, GetCoinsByQuality(*row, tower->quality)};
}

// Picks by position and ignores the row's own level field, so the table must be in level order.
// With 5 rows, level 0 gives the first row and level 9 the fifth.
const DailyShopData* PlayerData::ResolveDailyShopDataForPlayerLevel(int level) {
    const auto rows = GameConfig::DailyShopDatas();
    return rows.empty() ? nullptr : &rows[std::clamp(level, 1, static_cast<int>(rows.size())) - 1];
}

int PlayerData::GetCoinsByQuality(const DailyShopData& row, Quality quality) {
    switch (quality) {
    case Quality::Green: return row.greenPrice;
    case Quality::Blue: return row.bluePrice;
    case Quality::Purple: return row.purplePrice;
    case Quality::Gold: return row.goldPrice;
    case Quality::Red: return row.redPrice;
    }
    // A quality outside the five costs 0, which PickRandomDailyItem turns down in its first two
    // tries.
    return 0;
}

} // namespace holdout

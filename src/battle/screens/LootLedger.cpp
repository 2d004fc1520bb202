/*
 * Turns the running battle's tallies of rewards, gun fragments and tower fragments into profile
 * gains. Each tally is compared with the amounts recorded as paid, and the key's type selects the
 * Grant overload that writes the difference.
 */
#include "battle/screens/LootLedger.h"

#include "battle/control/GameManager.h"
#include "data/PlayerData.h"

namespace holdout {
namespace {

void Grant(RewardType type, int amount) {
    switch (type) {
    case RewardType::金币: return PlayerData::AddCoin_Diamond_Energy(amount, 0, 0);
    case RewardType::钻石: return PlayerData::AddCoin_Diamond_Energy(0, amount, 0);
    case RewardType::普通抽奖券: return PlayerData::AddTicket(amount, 0);
    case RewardType::高级抽奖券: return PlayerData::AddTicket(0, amount);
    case RewardType::人物经验: return PlayerData::AddPlayerLevel_PlayerExp(0, amount);
    case RewardType::碎片: return; // tallied by gun and by tower
    }
}

void Grant(GunName gun, int fragments) { PlayerData::AddGunProgress(gun, fragments, 0); }
void Grant(TowerName tower, int fragments) { PlayerData::AddTowerProgress(tower, fragments, 0); }

template <class Key>
void GrantDifference(const OrderedMap<Key, int>& tally, OrderedMap<Key, int>& paid) {
    for (const auto& [key, amount] : tally) {
        // std::exchange stores the new total and returns the old one. With 30 paid and a tally of
        // 50, 20 is due and 50 is remembered, so a second call finds nothing due.
        const int due = amount - std::exchange(paid[key], amount);
        if (due > 0) Grant(key, due);
    }
}

} // namespace

void LootLedger::Paid::Settle() {
    const GameManager& battle = *GameManager::I();
    GrantDifference(battle.rewardDictionary, rewards);
    GrantDifference(battle.gunFragmentDictionary, gunFragments);
    GrantDifference(battle.towerFragmentDictionary, towerFragments);
}

void LootLedger::GrantUnpaid() {
    if (GameManager* battle = GameManager::I()) battle->GetObject().GetOrAdd<LootLedger>()._paid.Settle();
}

void LootLedger::GrantAgain() {
    // A new Paid has no amounts recorded, so the full tally is due. It is a temporary, which
    // leaves the battle's own ledger unchanged.
    if (GameManager::Exists()) Paid().Settle();
}

} // namespace holdout

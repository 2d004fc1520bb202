/*
 * Holds the player's currencies, tickets, goods on their way, and the level and experience of
 * player and treasure box. Loading clamps stored values into range; changes go through Add, then a
 * save, and for currencies and tickets an event. Rewards can take two steps: SendGoods records
 * what is owed, and LandGoods strikes it off and credits it through AddGoods.
 * ProcessOfflineEnergyRecovery turns time away into energy and keeps the countdown to the next
 * point.
 */
#include "data/PlayerData.h"

#include "data/GameConfig.h"
#include "data/ProfileStore.h"
#include "services/TimeManager.h"

namespace holdout {

using namespace profile;

namespace {

/// A missing table sets no limit: a damaged asset must not cost the player any levels.
int ReadLevel(const char* key, std::size_t rows) {
    // With 30 rows a stored 45 becomes 30 and a stored 0 becomes 1.
    return ReadInRange(key, 1, 1, rows ? static_cast<int>(rows) : kNoLimit);
}

// Lets the loops below treat all goods alike. A new kind in Parcel must be listed here to be sent
// and landed, and AddGoods must credit it as well.
constexpr int Parcel::*kKindsOfGoods[] = {&Parcel::coin, &Parcel::diamond, &Parcel::energy, &Parcel::normalTicket,
                                          &Parcel::advancedTicket};

// The profile is loaded before the sum, or a later load would overwrite it. No floor at 0 is
// applied, so whoever spends must check the balance first, as UseTicket does.
void Add(int& field, int amount) {
    PlayerData::EnsureLoaded();
    field = SaturatingAdd(field, amount);
}

} // namespace

void PlayerData::LoadCoin_Diamond_Energy() {
    const BasicGameConfig& economy = GameConfig::Economy();
    coin = ReadCount(DataKeys::Coin);
    diamond = ReadCount(DataKeys::Diamond);
    energy = ReadCount(DataKeys::Energy, economy.energyMax);
    energyMax = ReadCount(DataKeys::Energt_Max, economy.energyMax);
    // A stored maximum of 0 or less ends up as 0 here. Left so, energy would always count as full
    // and never recover.
    if (energyMax == 0) energyMax = economy.energyMax;
    energyTime = ReadInRange(DataKeys::EnergyTime, 0, 0, economy.energyRefillTime);
}

void PlayerData::SaveCoin_Diamond_Energy() {
    Write(DataKeys::Coin, coin);
    Write(DataKeys::Diamond, diamond);
    Write(DataKeys::Energy, energy);
    Write(DataKeys::Energt_Max, energyMax);
    Write(DataKeys::EnergyTime, energyTime);
}

void PlayerData::AddCoin_Diamond_Energy(int coinNum, int diamondNum, int energyNum) {
    Add(coin, coinNum);
    Add(diamond, diamondNum);
    Add(energy, energyNum);
    // Spent energy arrives as a negative number, so -5 adds 5 to the task. It is widened before
    // the sign changes because the lowest int has no positive counterpart.
    if (energyNum <= 0) AddTaskProgress(TaskType::消耗体力, Saturate(-std::int64_t{energyNum}));
    SaveCoin_Diamond_Energy();
    EventManager::TriggerEvent(GameEvents::OnCurrencyChange);
}

void PlayerData::ProcessOfflineEnergyRecovery() {
    ProcessOfflineEnergyRecovery(TimeManager::Instance()->GetElapsedSecondsSinceLastSession());
}

void PlayerData::ProcessOfflineEnergyRecovery(std::int64_t elapsedSeconds) {
    EnsureLoaded();
    if (energy < energyMax) {
        const int refill = GameConfig::Economy().energyRefillTime;
        // Seconds left over once the first point is due. An energyTime of 0 means no countdown was
        // running, so a full refill time is needed, and a negative elapsed time counts as 0.
        const std::int64_t pastFirstPoint =
            std::max<std::int64_t>(0, elapsedSeconds) - (energyTime > 0 ? energyTime : refill);
        if (pastFirstPoint < 0) {
            // Not yet due: with 100 seconds to go and 60 elapsed, 40 remain.
            energyTime = static_cast<int>(-pastFirstPoint);
        } else {
            // With a refill time of 300, a countdown of 100 and 800 seconds away, 700 are left
            // over: 1 + 700 / 300 gives 3 points, and the next is due in 300 - 100 = 200 seconds.
            energy = std::min(energyMax, SaturatingAdd(energy, Saturate(1 + pastFirstPoint / refill)));
            energyTime = refill - static_cast<int>(pastFirstPoint % refill);
        }
    }
    // Full energy stops the countdown. Energy above the maximum is kept, since the block above is
    // skipped.
    if (energy >= energyMax) energyTime = 0;
    SaveCoin_Diamond_Energy();
}

void PlayerData::LoadTicket() {
    normalTicket = ReadCount(DataKeys::NormalTicket);
    advancedTicket = ReadCount(DataKeys::AdvancedTicket);
    ReadJson(DataKeys::GoodsInFlight, goodsInFlight);
    for (int Parcel::*kind : kKindsOfGoods) goodsInFlight.*kind = std::max(0, goodsInFlight.*kind);
}

// Credits nothing yet. The record is stored at once, so goods on their way outlast a restart;
// negative amounts are ignored.
void PlayerData::SendGoods(const Parcel& goods) {
    EnsureLoaded();
    for (int Parcel::*kind : kKindsOfGoods) {
        goodsInFlight.*kind = SaturatingAdd(goodsInFlight.*kind, std::max(0, goods.*kind));
    }
    Write(DataKeys::GoodsInFlight, goodsInFlight);
}

// Takes a copy because a caller may pass goodsInFlight itself, which the loop would reduce to 0
// before AddGoods could credit it.
void PlayerData::LandGoods(Parcel goods) {
    EnsureLoaded();
    for (int Parcel::*kind : kKindsOfGoods) {
        goodsInFlight.*kind = std::max(0, goodsInFlight.*kind - std::max(0, goods.*kind));
    }
    Write(DataKeys::GoodsInFlight, goodsInFlight);
    AddGoods(goods);
}

void PlayerData::AddGoods(const Parcel& goods) {
    // Each group is skipped when all its amounts are 0, which spares a save and an event.
    if (goods.coin != 0 || goods.diamond != 0 || goods.energy != 0) {
        AddCoin_Diamond_Energy(goods.coin, goods.diamond, goods.energy);
    }
    if (goods.normalTicket != 0 || goods.advancedTicket != 0) AddTicket(goods.normalTicket, goods.advancedTicket);
}

void PlayerData::SaveTicket() {
    Write(DataKeys::NormalTicket, normalTicket);
    Write(DataKeys::AdvancedTicket, advancedTicket);
}

void PlayerData::AddTicket(int normalTicketNum, int advancedTicketNum) {
    Add(normalTicket, normalTicketNum);
    Add(advancedTicket, advancedTicketNum);
    SaveTicket();
    EventManager::TriggerEvent(GameEvents::OnTicketChanged);
}

bool PlayerData::UseTicket(int normalTicketNum, int advancedTicketNum) {
    EnsureLoaded();
    // Both kinds are checked before either is taken, so a refusal leaves the tickets untouched.
    if (normalTicket < normalTicketNum || advancedTicket < advancedTicketNum) {
        Log::Warning("UseTicket: 抽奖券数量不足");
        return false;
    }
    AddTicket(Saturate(-std::int64_t{normalTicketNum}), Saturate(-std::int64_t{advancedTicketNum}));
    return true;
}

void PlayerData::LoadTreasureBoxData() {
    treasureBoxLevel = ReadLevel(DataKeys::TreasureBoxLevel, GameConfig::TreasureBoxLevelDatas().size());
    treasureBoxExp = ReadCount(DataKeys::TreasureBoxExp);
}

void PlayerData::SaveTreasureBoxData() {
    Write(DataKeys::TreasureBoxLevel, treasureBoxLevel);
    Write(DataKeys::TreasureBoxExp, treasureBoxExp);
}

// Experience is not converted into levels here; the caller supplies both changes.
void PlayerData::AddTreasureBoxLevel_Exp(int levelNum, int expNum) {
    Add(treasureBoxLevel, levelNum);
    Add(treasureBoxExp, expNum);
    SaveTreasureBoxData();
}

void PlayerData::LoadPlayerLevel() {
    playerLevel = ReadLevel(DataKeys::PlayerLevel, GameConfig::PlayerLevelDatas().size());
    playerExp = ReadCount(DataKeys::PlayerExp);
}

void PlayerData::SavePlayerLevel() {
    Write(DataKeys::PlayerLevel, playerLevel);
    Write(DataKeys::PlayerExp, playerExp);
}

void PlayerData::AddPlayerLevel_PlayerExp(int levelNum, int expNum) {
    EnsureLoaded();
    const auto rows = GameConfig::PlayerLevelDatas();
    // The row at playerLevel - 1 belongs to the current level, so level 3 reads rows[2]. The range
    // test protects that index and rules out a rise from the last level.
    const bool canRise = playerLevel >= 1 && playerLevel < std::ssize(rows);
    // An upgrade already flagged is not announced again. The event goes out before the new
    // experience is added, so listeners still see the old amount.
    if (expNum > 0 && !playerCanUpgrade && canRise &&
        SaturatingAdd(playerExp, expNum) >= rows[playerLevel - 1].requiredExp) {
        playerCanUpgrade = true;
        Announce(GameEvents::OnNavTipCharacter);
    }
    Add(playerLevel, levelNum);
    Add(playerExp, expNum);
    SavePlayerLevel();
}

} // namespace holdout

/*
 * Keeps the part of the profile that follows the calendar: daily allowances, share and online
 * rewards, and the sign-in and seven-day claims. Loading copies stored values into PlayerData's
 * static fields, and saving writes them back. The resets and claims change the fields in between,
 * and call EnsureLoaded first so that a later load cannot overwrite their change. The Load and
 * Save operations make no such call: they run as part of loading, or after the caller has done it.
 * Allowances go through one table of counters, while the sign-in day is worked out afresh from two
 * dates.
 */
#include "data/PlayerData.h"

#include "data/DayKey.h"
#include "data/GameConfig.h"
#include "data/ProfileStore.h"

namespace holdout {

using namespace profile;

namespace {

/// Far beyond any real profile, and leaves the clock room to count on.
constexpr int kMostPlayDays = 1'000'000;

/// Something of which a day allows so many.
struct DailyCounter {
    // Bound to the PlayerData field itself, so the const methods below still change the profile.
    int& left;
    const char* key;
    int BasicGameConfig::*perDay;

    // Looked up at each call, not when the tables are built, because the configuration is loaded
    // later than these constants exist.
    int PerDay() const { return GameConfig::Economy().*perDay; }
    void Load() const { left = ReadCount(key, PerDay()); }
    void Save() const { Write(key, left); }
    void Refill() const { left = PerDay(); }
};

// Loading, saving and the daily refill all walk this table, so a new row takes part in all three.
const DailyCounter kAdCounters[] = {
    {PlayerData::dailyAdClaimDiamondCount, DataKeys::DailyAdClaimDiamondCount,
     &BasicGameConfig::dailyAdClaimDiamondAmount},
    {PlayerData::dailyFreeRefreshDailyShopTime, DataKeys::DailyFreeRefreshDailyShopTime,
     &BasicGameConfig::dailyFreeRefreshDailyShopCount},
    {PlayerData::dailyAdRefreshDailyShopTime, DataKeys::DailyAdRefreshDailyShopTime,
     &BasicGameConfig::dailyAdRefreshDailyShopCount},
    {PlayerData::treasureBoxPage_NormalADDrawCount, DataKeys::TreasureBoxPage_NormalADDrawCount,
     &BasicGameConfig::treasureBoxPage_NormalADDrawCount},
    {PlayerData::treasureBoxPage_RareADDrawCount, DataKeys::TreasureBoxPage_RareADDrawCount,
     &BasicGameConfig::treasureBoxPage_RareADDrawCount},
    {PlayerData::shopSupplyCoinAdCountLeft, DataKeys::ShopSupplyCoinAdCountLeft,
     &BasicGameConfig::buyCoinByDiamond_AdWatchCount},
    {PlayerData::shopSupplyEnergyAdCountLeft, DataKeys::ShopSupplyEnergyAdCountLeft,
     &BasicGameConfig::buyEnergyByDiamond_AdWatchCount},
    {PlayerData::shopSupplyNormalTicketAdCountLeft, DataKeys::ShopSupplyNormalTicketAdCountLeft,
     &BasicGameConfig::buyNormalTicketByDiamond_AdWatchCount},
};

// Kept out of the table because ResetAdDailyFlag refills each row there, and the sweeps have a
// reset of their own.
const DailyCounter kFreeSweeps{PlayerData::dailyFreeSweepCountLeft, DataKeys::DailyFreeSweepCountLeft,
                               &BasicGameConfig::dailyFreeSweepCount};

/// From 0; a count of 0 belongs to the first cycle.
int SignInCycle(int days) { return std::max(0, days - 1) / PlayerData::kSignInCycleDays; }

} // namespace

void PlayerData::LoadSupplyData() {
    supplyAccumulatedEnergy = ReadCount(DataKeys::SupplyAccumulatedEnergy);
    supplyLastCalcCstKey = ReadText(DataKeys::SupplyLastCalcCstKey);
}

void PlayerData::SaveSupplyData() {
    Write(DataKeys::SupplyAccumulatedEnergy, supplyAccumulatedEnergy);
    Write(DataKeys::SupplyLastCalcCstKey, supplyLastCalcCstKey);
}

// Needs the configuration, since each counter passes its daily allowance to the read. Load sees to
// that by loading the configuration first.
void PlayerData::LoadDailyFlags() {
    dailyFreeDiamondClaimed = ReadFlag(DataKeys::FreeDiamondClaimed);
    dailyFirstShareDone = ReadFlag(DataKeys::DailyFirstShareDone);
    dailyShareRewardClaimed = ReadFlag(DataKeys::DailyShareRewardClaimed);
    for (const DailyCounter& counter : kAdCounters) counter.Load();
    kFreeSweeps.Load();
}

// Writes the whole group, whichever field changed. A reset therefore has to finish with its fields
// before it calls this.
void PlayerData::SaveDailyFlags() {
    Write(DataKeys::FreeDiamondClaimed, dailyFreeDiamondClaimed);
    Write(DataKeys::DailyFirstShareDone, dailyFirstShareDone);
    Write(DataKeys::DailyShareRewardClaimed, dailyShareRewardClaimed);
    for (const DailyCounter& counter : kAdCounters) counter.Save();
    kFreeSweeps.Save();
}

// The share flags are cleared before the save because their reset does not write them. The free
// sweeps are saved here too, but with the count they already have.
void PlayerData::ResetAdDailyFlag() {
    EnsureLoaded();
    dailyFreeDiamondClaimed = false;
    for (const DailyCounter& counter : kAdCounters) counter.Refill();
    ResetDailyShareFlags();
    SaveDailyFlags();
}

void PlayerData::ResetDailyShareFlags() {
    EnsureLoaded();
    dailyFirstShareDone = false;
    dailyShareRewardClaimed = false;
}

void PlayerData::ResetDailyFreeSweepCountLeft() {
    EnsureLoaded();
    kFreeSweeps.Refill();
    SaveDailyFlags();
}

// These two flags are apart from the daily pair of similar name, and ResetDailyShareFlags leaves
// them alone.
void PlayerData::LoadShareFlags() {
    firstShareDone = ReadFlag(DataKeys::FirstShareDone);
    firstShareRewardClaimed = ReadFlag(DataKeys::FirstShareRewardClaimed);
}

void PlayerData::SaveShareFlags() {
    Write(DataKeys::FirstShareDone, firstShareDone);
    Write(DataKeys::FirstShareRewardClaimed, firstShareRewardClaimed);
}

void PlayerData::LoadOnlineRewardData() {
    const int wait = GameConfig::Economy().onlineRewardTime;
    onlineRewardClaimed = ReadFlag(DataKeys::OnlineRewardClaimed);
    onlineRewardRemainTime = ReadCount(DataKeys::OnlineRewardRemainTime, wait);
}

void PlayerData::SaveOnlineRewardData() {
    Write(DataKeys::OnlineRewardClaimed, onlineRewardClaimed);
    Write(DataKeys::OnlineRewardRemainTime, onlineRewardRemainTime);
}

// Flag and timer restart together, so the new day begins unclaimed and with the full configured
// wait.
void PlayerData::ResetOnlineRewardDaily() {
    EnsureLoaded();
    onlineRewardClaimed = false;
    onlineRewardRemainTime = GameConfig::Economy().onlineRewardTime;
    SaveOnlineRewardData();
}

void PlayerData::LoadPlayDays() { playDays = ReadInRange(DataKeys::PlayDays, 0, 0, kMostPlayDays); }
void PlayerData::SavePlayDays() { Write(DataKeys::PlayDays, playDays); }

void PlayerData::LoadSignInData() {
    signInDays = ReadCount(DataKeys::SignInDays);
    firstSignInDateKey = ReadText(DataKeys::FirstSignInDateKey);
    ReadJson(DataKeys::SignInClaimedDays, signInClaimedDays);
    // A profile without a first date starts its calendar today, which makes today day 1. The save
    // also writes the day count and claims, so it must come after both have been read.
    if (!firstSignInDateKey.empty()) return;
    firstSignInDateKey = TodayCstKey();
    SaveSignInData();
}

void PlayerData::SaveSignInData() {
    Write(DataKeys::SignInDays, signInDays);
    Write(DataKeys::FirstSignInDateKey, firstSignInDateKey);
    Write(DataKeys::SignInClaimedDays, signInClaimedDays);
}

void PlayerData::RefreshSignInDaysAfterTimeManagerInit() { UpdateSignInDaysBasedOnDate(); }
void PlayerData::IncreaseSignInDays() { UpdateSignInDaysBasedOnDate(); }

// The try covers the whole body, so an exception from loading or date parsing is logged here as
// well and does not reach the caller.
void PlayerData::UpdateSignInDaysBasedOnDate() try {
    EnsureLoaded();
    const auto first = ParseDayKey(firstSignInDateKey);
    const auto today = ParseDayKey(TodayCstKey());
    // If either key does not parse, the stored count and claims stay as they are.
    if (!first || !today) return;
    // The first day counts as 1: the same date gives 0 + 1 = 1, and a date 15 days later gives 16.
    const int days = static_cast<int>((*today - *first).count()) + 1;
    // Stops a repeated call on one day, and a clock set back, from lowering the count or clearing
    // claims.
    if (days <= signInDays) return;

    // Going from day 15 to 16 moves from 14 / 15 = 0 to 15 / 15 = 1, a later cycle. Comparing
    // cycles rather than looking for day 1 also catches a player who was away over the boundary.
    const bool laterCycle = SignInCycle(days) > SignInCycle(signInDays);
    // Must be read before signInDays changes, since GetCurrentCycleDay works from that field.
    const int oldCycleDay = GetCurrentCycleDay();
    signInDays = days;
    if (laterCycle) {
        signInClaimedDays.clear();
        Log::Info("签到进入新周期：从第{0}天到第{1}天，重置签到状态", oldCycleDay, GetCurrentCycleDay());
    }
    SaveSignInData();
} catch (const std::exception& error) {
    Log::Warning("更新签到天数时出错: {}", error.what()); // the rest of the new day must still happen
}

int PlayerData::GetCurrentCycleDay() {
    EnsureLoaded();
    // Day 15 gives 14 % 15 + 1 = 15 and day 16 gives 1 again. A count of 0 is treated as day 1.
    return std::max(0, signInDays - 1) % kSignInCycleDays + 1;
}

// Claiming a day twice changes nothing, as the days form a set. The number is stored unchecked, so
// pass a day of the cycle, as GetCurrentCycleDay returns it, and not the running count.
void PlayerData::MarkDayAsClaimed(int day) {
    EnsureLoaded();
    signInClaimedDays.insert(day);
    SaveSignInData();
}

bool PlayerData::IsDayClaimed(int day) {
    EnsureLoaded();
    return signInClaimedDays.contains(day);
}

void PlayerData::LoadSevenDayData() { ReadJson(DataKeys::SevenDayClaimedDays, sevenDayClaimedDays); }
void PlayerData::SaveSevenDayData() { Write(DataKeys::SevenDayClaimedDays, sevenDayClaimedDays); }

// Kept in a set apart from the sign-in claims, so a new sign-in cycle does not clear it.
void PlayerData::MarkSevenDayAsClaimed(int day) {
    EnsureLoaded();
    sevenDayClaimedDays.insert(day);
    SaveSevenDayData();
}

bool PlayerData::IsSevenDayClaimed(int day) {
    EnsureLoaded();
    return sevenDayClaimedDays.contains(day);
}

} // namespace holdout

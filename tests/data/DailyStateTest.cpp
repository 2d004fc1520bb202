/*
 * Moves the wall clock from day to day and checks what the player's profile keeps, clears or draws
 * anew: sign-in cycles, daily flags and the daily shop. Saving and then calling Load stands for a
 * restart, so the values compared afterwards come from storage and not from memory. The shop tests
 * put small tables of their own in place of the configured ones to make the draw predictable.
 */
#include "data/DayKey.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"

#include <gmock/gmock.h>

namespace holdout {
namespace {

using namespace std::chrono;
using namespace testing;
using P = PlayerData;

/// Day 1 is 20 February 2028, so that the first cycle holds a leap day.
void GoToDay(int day) { WallClock::Set(sys_days(2028y / February / 20) + days(day - 1)); }

TEST(DayKey, TurnsAtFourInTheAfternoonUtcAndParsesOnlyRealDates) {
    // Days follow China's clock, eight hours ahead of UTC, so midnight there is 16:00 UTC. A
    // millisecond before it the old day still holds.
    WallClock::Set(sys_days(2027y / December / 31) + 16h - 1ms);
    EXPECT_EQ(TodayCstKey(), "20271231");
    WallClock::Advance(1);
    EXPECT_EQ(TodayCstKey(), "20280101");
    // In turn: a leap day in a common year, a digit too few, a sign in place of a digit, and no
    // text.
    for (const char* key : {"20270229", "2027123", "-0271231", ""}) EXPECT_FALSE(ParseDayKey(key)) << key;
}

TEST(SignIn, FollowsTheCalendarAndClearsTheClaimsInEveryLaterCycle) {
    GoToDay(1);
    P::EnsureLoaded();
    struct Visit {
        int day, cycleDay;
        bool claimsKept;
    };
    // A cycle has 15 days, so day 18 is day 3 of the second cycle and day 70 is day 10 of the
    // fifth. Going back from 18 to 10 is a clock set back: it must change neither the cycle day
    // nor the claims. Days 18 and 30 share a cycle, so the claim survives between them.
    for (const Visit& visit : {Visit{1, 1, true},
                               {3, 3, true},
                               {18, 3, false},
                               {10, 3, true},
                               {30, 15, true},
                               {31, 1, false},
                               {70, 10, false}}) {
        P::MarkDayAsClaimed(3);
        GoToDay(visit.day);
        P::IncreaseSignInDays();
        P::Load();
        EXPECT_EQ(P::GetCurrentCycleDay(), visit.cycleDay) << visit.day;
        EXPECT_EQ(P::IsDayClaimed(3), visit.claimsKept) << visit.day;
    }
}

TEST(DailyFlags, ANewDayRefillsTheCountersButLeavesTheFirstShareAndTheSweeps) {
    P::EnsureLoaded();
    P::firstShareDone = P::dailyFirstShareDone = P::dailyFreeDiamondClaimed = true;
    P::treasureBoxPage_RareADDrawCount = P::dailyFreeSweepCountLeft = 0;
    P::SaveDailyFlags();
    P::SaveShareFlags();
    P::Load();
    EXPECT_TRUE(P::dailyFreeDiamondClaimed);
    EXPECT_EQ(P::treasureBoxPage_RareADDrawCount, 0);

    // Refills the advertisement counters and clears the daily flags. The free sweeps stay at 0
    // because they have a reset of their own, which also stores its result without a separate
    // save.
    P::ResetAdDailyFlag();
    P::Load();
    EXPECT_FALSE(P::dailyFirstShareDone || P::dailyFreeDiamondClaimed);
    EXPECT_TRUE(P::firstShareDone);
    EXPECT_EQ(P::treasureBoxPage_RareADDrawCount, GameConfig::Economy().treasureBoxPage_RareADDrawCount);
    EXPECT_EQ(P::dailyFreeSweepCountLeft, 0);
    P::ResetDailyFreeSweepCountLeft();
    EXPECT_EQ(Prefs::GetInt("DailyFreeSweepCountLeft"), GameConfig::Economy().dailyFreeSweepCount);
}

TEST(DailyShop, LastsTheDayOverARestartAndDropsDamagedSlots) {
    GoToDay(1);
    P::GetOrGenerateTodayDailyShop()[2].purchased = true;
    P::SaveDailyShop();
    // A copy, because Load fills the shop's items again.
    const auto offered = P::dailyShopItems;
    P::Load();
    EXPECT_EQ(P::GetOrGenerateTodayDailyShop(), offered);

    Prefs::Delete("DailyShopItem_0");
    // The price of -5 makes this slot invalid. It is dropped like the missing slot 0, and neither
    // is drawn again on the same day.
    Prefs::SetString("DailyShopItem_4",
                     R"({"type":0,"gunId":1,"towerId":0,"quality":1,"unitPrice":-5,"count":1,"purchased":false})");
    P::Load();
    EXPECT_THAT(P::GetOrGenerateTodayDailyShop(), ElementsAre(Key(1), Key(2), Key(3)));

    GoToDay(2);
    EXPECT_THAT(P::GetOrGenerateTodayDailyShop(),
                AllOf(SizeIs(5), Each(Pair(_, Field(&P::DailyItemData::purchased, false)))));
}

TEST(DailyShop, UsesTheLastRowBeyondTheTableAndOffersGunsAndTowersAlike) {
    const DailyShopData rows[] = {{.greenWeight = 1, .greenPrice = 5}, {.goldWeight = 1, .goldPrice = 70}};
    // Lifts the level past the two rows of the table below, so the last row must serve: gold
    // alone, at 70.
    P::AddTreasureBoxLevel_Exp(6, 0);
    GameConfig::dailyShopDatas = rows;
    Random::Seed(1);
    int guns = 0;
    for (int i = 0; i < 400; ++i) {
        const P::DailyItemData item = P::PickRandomDailyItem();
        ASSERT_NE(item.gunId > 0, item.towerId > 0);
        ASSERT_EQ(item.unitPrice, 70);
        ASSERT_EQ(item.gunId ? GameConfig::GetGunData(GunName{item.gunId})->quality
                             : GameConfig::GetTowerData(TowerName{item.towerId})->quality,
                  Quality::Gold);
        guns += item.gunId > 0;
    }
    // For 400 even draws the standard deviation is 10, so 40 allows four of them, and the fixed
    // seed makes the result repeatable.
    EXPECT_NEAR(guns, 200, 40);
}

TEST(DailyShop, AQualityWithoutAPriceFallsBackToAnyGun) {
    const DailyShopData rows[] = {{.redWeight = 1, .greenPrice = 1, .bluePrice = 2, .purplePrice = 3, .goldPrice = 4}};
    P::EnsureLoaded();
    GameConfig::dailyShopDatas = rows;
    for (int i = 0; i < 50; ++i) {
        const P::DailyItemData item = P::PickRandomDailyItem();
        ASSERT_GT(item.gunId, 0);
        // The prices 1 to 4 equal the numbers of their qualities, so one formula covers them:
        // quality 3 must cost 3, while a 5 gives 0, the price left unset.
        ASSERT_EQ(item.unitPrice, ToInt(item.quality) % 5);
    }
}

} // namespace
} // namespace holdout

/*
 * Plays through day changes, time away and countdowns with a wall clock that the tests move by
 * hand. Init starts a session, and leaving, returning, quitting and running frames lead it on.
 * TimeManager then turns the time passed into energy, new days and stored timestamps. A crash is
 * imitated by moving the clock and loading again without leaving first. Energy and countdowns live
 * in PlayerData, so the tests set them after Init.
 */
#include "services/TimeManager.h"

#include <gmock/gmock.h>

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/storage/Prefs.h"
#include "support/EventSpy.h"
#include "support/Frames.h"

namespace holdout {
namespace {

using namespace std::chrono_literals;

constexpr double kDay = 86'400;

class Clock : public testing::Test {
protected:
    // Half a minute before 16:00 UTC, when the game's day ends.
    Clock() { WallClock::Set(std::chrono::sys_days(2024y / 3 / 1) + 15h + 59min + 30s); }

    // Init may itself change the energy, so the wanted values are set after it. They are in memory
    // only until something saves them.
    static void StartWithEnergy(int energy, int secondsToNext) {
        TimeManager::Instance()->Init();
        PlayerData::energy = energy;
        PlayerData::energyTime = secondsToNext;
    }
    static void BeAway(double seconds) {
        Application::GoOut();
        WallClock::Advance(seconds);
        Application::ComeBack();
    }
    /// One frame of that much scaled time.
    static void Play(float seconds) {
        // A frame of 1/16 s at this scale lasts the wanted time, and 1/16 is exact in binary: 2.5
        // s become 40 times 0.0625.
        Time::SetScale(seconds * 16);
        Application::RunFrame(1.f / 16);
    }

    const int refill = GameConfig::Economy().energyRefillTime;
};

TEST_F(Clock, TheDayTurnsAtSixteenUtcInPlayAndOnlyOnce) {
    TimeManager::Instance()->Init();
    EXPECT_EQ(Prefs::GetString("TM_LastNewDay"), "20240301");
    int hours = -1, minutes = -1, seconds = -1;
    TimeManager::GetUtcTimeUntilDayEnds(hours, minutes, seconds);
    EXPECT_EQ(std::tuple(hours, minutes, seconds), std::tuple(0, 0, 30));
    const auto loginTask = [] {
        return PlayerData::GetTaskProgress(PlayerData::GetTaskIdByType(TaskType::每日登陆一次, true), true);
    };
    // The 5 makes the reset visible: the new day has to clear it and count the login afresh, which
    // gives 1.
    PlayerData::SetTaskProgress(PlayerData::GetTaskIdByType(TaskType::每日登陆一次, true), true, 5);

    // Stops one second short of the turn; the next 2 s cross it while the game is running.
    test::RunSeconds(29);
    EXPECT_EQ(PlayerData::playDays, 1);
    test::RunSeconds(2);
    EXPECT_EQ(PlayerData::playDays, 2);
    EXPECT_EQ(Prefs::GetString("TM_LastNewDay"), "20240302");
    EXPECT_EQ(loginTask(), 1);

    // Neither a return nor a start on the same day deals the day again.
    const auto offers = PlayerData::dailyShopItems;
    PlayerData::dailyShopItems[0].purchased = true;
    PlayerData::SaveDailyShop();
    BeAway(5);
    TimeManager::Instance()->Init();
    EXPECT_EQ(PlayerData::playDays, 2);
    EXPECT_EQ(loginTask(), 1);
    EXPECT_EQ(PlayerData::dailyShopItems.size(), offers.size());
    EXPECT_TRUE(PlayerData::dailyShopItems[0].purchased);

    // With the clock set back, the time away is 0 and not negative. The date differs from the
    // stored one all the same, so it counts as a new day.
    BeAway(-kDay);
    EXPECT_EQ(TimeManager::Instance()->GetElapsedSecondsSinceLastSession(), 0);
    EXPECT_EQ(PlayerData::playDays, 3);
}

TEST_F(Clock, TheWeekEndsOnEverySeventhPlayedDay) {
    TimeManager::Instance()->Init();
    for (int day = 2; day <= 15; ++day) {
        PlayerData::AddActivity(true, 10);
        PlayerData::AddActivity(false, 10);
        // Two calendar days pass, but a return counts as one played day. The week is therefore
        // cleared at days 7 and 14 of play, whatever the dates say.
        BeAway(2 * kDay);
        EXPECT_EQ(PlayerData::GetActivity(true), 0);
        EXPECT_EQ(PlayerData::GetActivity(false) == 0, day % 7 == 0) << day;
    }
}

TEST_F(Clock, TimeAwayIsCreditedOnce) {
    StartWithEnergy(0, refill);
    // Three refills give three points, and the 10 s left over shorten the next wait.
    BeAway(3 * refill + 10);
    EXPECT_EQ(PlayerData::energy, 3);
    EXPECT_EQ(PlayerData::energyTime, refill - 10);
}

TEST_F(Clock, AStartAfterACrashPaysOnlyTheTimeSinceTheGameLastRan) {
    // Out for 600 s, back, then killed after some play; started again 100 s later.
    for (const double played : {0., 0.5, 10., 47.}) {
        Prefs::DeleteAll();
        StartWithEnergy(0, refill);
        // StartWithEnergy sets only the fields, so the values are saved here for the Load further
        // down.
        PlayerData::SaveCoin_Diamond_Energy();
        BeAway(2 * refill);
        ASSERT_EQ(PlayerData::energy, 2);
        test::RunSeconds(played);
        const int countdown = PlayerData::energyTime;

        // Nothing tells the game that it ends, so the start can rely only on what was stored
        // during play.
        WallClock::Advance(100);
        PlayerData::Load();
        TimeManager::Instance()->Init();
        EXPECT_EQ(PlayerData::energy, 2) << played;
        // At most the few seconds since the last save are lost; none is paid twice.
        EXPECT_LE(PlayerData::energyTime, countdown - 100 + 6) << played;
        EXPECT_GE(PlayerData::energyTime, countdown - 100) << played;
        // The 100 s since the end plus up to 6 s since the clock was last noted.
        EXPECT_LE(TimeManager::Instance()->GetElapsedSecondsSinceLastSession(), 106) << played;
    }

    // With full energy nothing is saved in play, and the clock still notes that it runs.
    StartWithEnergy(GameConfig::Economy().energyMax, 0);
    BeAway(600);
    test::RunSeconds(47);
    WallClock::Advance(100);
    TimeManager::Instance()->Init();
    EXPECT_LE(TimeManager::Instance()->GetElapsedSecondsSinceLastSession(), 106);
}

TEST_F(Clock, ClosingTheGameWhileOutLosesNoTime) {
    StartWithEnergy(0, refill);
    Application::GoOut();
    WallClock::Advance(2 * refill);
    // Closing must not lose the 2 refills already waited: together with the 3 after it they give 5
    // points.
    Application::Quit();
    WallClock::Advance(3 * refill);
    TimeManager::Instance()->Init();
    EXPECT_EQ(PlayerData::energy, 5);
}

TEST_F(Clock, TheOutTimeIsStoredAsTicksSinceYearOne) {
    TimeManager::Instance()->SaveOutNow();
    // A tick is 100 ns, so the 63'844'905'570 s from year one to the test's clock are multiplied
    // by ten million.
    EXPECT_EQ(Prefs::GetString("TM_LastOut"), "638449055700000000");
}

TEST_F(Clock, AnUnreadableOutTimeIsNoTimeAway) {
    // Covers empty, negative, zero, half-numeric and too large for 64 bits. The last fits but lies
    // far in the future.
    for (const char* text : {"", "-5", "0", "12x", "99999999999999999999", "9223372036854775807"}) {
        Prefs::SetString("TM_LastOut", text);
        TimeManager::Instance()->Init();
        EXPECT_EQ(TimeManager::Instance()->GetElapsedSecondsSinceLastSession(), 0) << text;
    }
}

TEST_F(Clock, EnergyCountsWholeScaledSecondsUpToTheCap) {
    const int cap = GameConfig::Economy().energyMax;
    StartWithEnergy(cap - 2, 3);
    const EventSpy changes(GameEvents::OnCurrencyChange);
    // Two whole seconds take the wait from 3 to 1 and half a second is carried over. Frames
    // without time must not add to it, and the next half second then completes the point.
    Play(2.5f);
    for (int i = 0; i < 100; ++i) Play(0);
    EXPECT_EQ(PlayerData::energyTime, 1);
    Play(0.5f);
    EXPECT_EQ(Prefs::GetInt("Energy"), cap - 1);
    // The countdown is stored every 5 s, so after 4 s the stored value is still the full wait.
    Play(4);
    EXPECT_EQ(Prefs::GetInt("EnergyTime"), refill);
    Play(1);
    EXPECT_EQ(Prefs::GetInt("EnergyTime"), refill - 5);
    // One long frame has to stop at the cap: the count of 2 stands for the two points gained, and
    // the wait ends at 0.
    Play(static_cast<float>(3 * refill));
    EXPECT_EQ(std::tuple(PlayerData::energy, PlayerData::energyTime, changes.count), std::tuple(cap, 0, 2));
}

TEST_F(Clock, TheOnlineCountdownIsSavedEveryFiveSecondsAndAtZero) {
    TimeManager::Instance()->Init();
    PlayerData::onlineRewardRemainTime = 7;
    PlayerData::SaveOnlineRewardData();
    std::vector<int> savedAt;
    for (int second = 1; second <= 9; ++second) {
        const auto before = Prefs::All();
        Play(1);
        if (Prefs::All() != before) savedAt.push_back(second);
    }
    // The save at 5 leaves 2 s to go, zero is saved at once at 7, and nothing is written after
    // that.
    EXPECT_THAT(savedAt, testing::ElementsAre(5, 7));
    EXPECT_EQ(PlayerData::onlineRewardRemainTime, 0);
}

} // namespace
} // namespace holdout

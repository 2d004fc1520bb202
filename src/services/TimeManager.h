#pragma once

#include <optional>
#include <string>

#include "framework/DateTime.h"
#include "framework/Singleton.h"

namespace holdout {

/// The game's clock: credits the time away, turns the day at midnight China Standard Time, and counts the seconds of
/// play for energy and the online reward. The day is turned at start-up, on coming back, and when midnight passes in
/// play.
class TimeManager final : public Welk::Singleton<TimeManager> {
public:
    /// Ticks since 0001-01-01 UTC, as text: when the game went out, or, once it is back, the last moment it was known
    /// to run, so that a start after a crash pays only the time that was really spent away.
    static constexpr std::string_view KeyOut = "TM_LastOut";
    static constexpr std::string_view KeyDay = "TM_LastNewDay"; ///< the key of the last day processed

    /// Loads the profile if nothing has yet, and processes the time since the last run.
    void Init();

    static DateTime GetNowCst();
    /// "yyyyMMdd"
    static std::string GetTodayCstKey();
    static void GetUtcTimeUntilDayEnds(int& hours, int& minutes, int& seconds);
    static bool IsNewDay();

    /// Between the last going out and the last return; never negative.
    std::int64_t GetElapsedSecondsSinceLastSession() const { return _elapsedSec; }

    void LoginNowAndCalc();
    void SaveOutNow();
    static void ProcessOfflineTasks();
    static void ProcessNewDayTasksIfNeeded();
    /// Turns the day if midnight has passed since the clock last looked. Screens that follow the day call it before
    /// they act, since a press is handled ahead of the frame's updates.
    void FollowTheDay();

    void OnUpdate() override;
    void OnAppPause(bool paused) override { SetOut(paused); }
    void OnAppFocus(bool focused) override { SetOut(!focused); }
    void OnAppQuit() override { SaveOutNow(); }

private:
    // The clock runs the same in a battle as outside one.
    void StartGame() {}
    void Gameover() {}

    void SetOut(bool out);
    void NoteRunning();
    void TickOnlineReward();
    void TickEnergy();
    void CountEnergySecond();
    void SaveEnergy();

    std::optional<WallClock::Instant> _outUtc;
    std::optional<std::chrono::sys_days> _lookedAtDay; ///< the China day of the last look; none before `Init`
    WallClock::Instant _notedRunning;                  ///< when "TM_LastOut" was last moved on
    std::int64_t _elapsedSec = 0;
    bool _wasPaused = false;
    float _energyTickAcc = 0;
    float _onlineTickAcc = 0;
    std::int64_t _onlineSecondsToday = 0;
    int _onlineRewardSaveCounter = 0; ///< seconds counted since the last save
    int _energySaveCounter = 0;       ///< the same
};

} // namespace holdout

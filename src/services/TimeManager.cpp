/*
 * Drives what depends on real time: pay for time away, daily and weekly resets, and the countdowns
 * for energy and the online reward. Going out stores the time; coming back runs `LoginNowAndCalc`,
 * which pays the absence, turns the day if needed and then lets `NoteRunning` move the stored time
 * on. In play, `OnUpdate` checks the day first and then counts whole seconds. `Init` must run
 * first, since until then neither the day check nor `NoteRunning` acts.
 */
#include "services/TimeManager.h"

#include <charconv>

#include "data/DayKey.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/storage/Prefs.h"
#include "framework/EventManager.h"

namespace holdout {
namespace {

namespace chrono = std::chrono;

// Serves both as counted seconds of play between saves and, below, as real time between notes.
constexpr int kSecondsBetweenSaves = 5;
constexpr chrono::seconds kBetweenNotes{kSecondsBetweenSaves};
constexpr int kPlayDaysPerWeek = 7;

DateTime ToCst(WallClock::Instant instant) { return DateTime(instant.time_since_epoch() + kCstOffset); }
// Shifting before the floor makes the day change at China's midnight: 16:30 UTC is already 00:30
// of the next day.
chrono::sys_days CstDay(WallClock::Instant instant) { return chrono::floor<chrono::days>(instant + kCstOffset); }
std::string CstText(WallClock::Instant instant) { return FormatTime("%F %T", ToCst(instant)); }

void StoreOutTime(WallClock::Instant instant) {
    Prefs::SetString(TimeManager::KeyOut, std::to_string((instant.time_since_epoch() + kTicksAtUnixEpoch).count()));
}

std::optional<WallClock::Instant> LoadOutTime() {
    const std::string text = Prefs::GetString(TimeManager::KeyOut);
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Empty text, trailing characters, a number too large and a value of 0 or less all count as no
    // record, so nothing is paid for a damaged entry.
    if (error != std::errc() || end != text.data() + text.size() || ticks <= 0) return std::nullopt;
    return WallClock::Instant(chrono::floor<chrono::milliseconds>(Ticks(ticks) - kTicksAtUnixEpoch));
}

/// Adds the frame's time, and takes out the whole seconds.
int TakeWholeSeconds(float& accumulator) {
    accumulator += Time::Delta();
    const int whole = TruncateToInt(accumulator);
    // The fraction stays for later frames, so no time is lost: 0.7 plus a frame of 0.5 returns 1
    // and keeps 0.2.
    accumulator -= static_cast<float>(whole);
    return whole;
}

void StartDay() {
    PlayerData::IncreaseSignInDays();
    PlayerData::GenerateDailyShopForToday();
    PlayerData::SaveDailyShop();
    PlayerData::ResetAdDailyFlag();
    PlayerData::ResetOnlineRewardDaily();
    PlayerData::ResetDailyTaskProgress();
    PlayerData::ResetDailyTaskClaimed();
    PlayerData::ResetDailyTaskActivity();
    PlayerData::ResetDailyActivityRewardClaimed();
    PlayerData::RandomizeDailyRandomKillGunType();
    PlayerData::ResetDailyFreeSweepCountLeft();
}

void StartWeek() {
    PlayerData::ResetWeekTaskProgress();
    PlayerData::ResetWeekTaskClaimed();
    PlayerData::ResetWeekTaskActivity();
    PlayerData::ResetWeekActivityRewardClaimed();
    PlayerData::RandomizeWeekRandomKillGunType();
}

} // namespace

void TimeManager::Init() {
    Singleton::OnCreate();
    EventManager::AddListener(GameEvents::OnStartGame, this, &TimeManager::StartGame);
    EventManager::AddListener(GameEvents::OnGameOver, this, &TimeManager::Gameover);
    // Must be read before `LoginNowAndCalc`, which measures the absence from it and then
    // overwrites the stored value.
    _outUtc = LoadOutTime();
    LoginNowAndCalc();
    PlayerData::RefreshSignInDaysAfterTimeManagerInit();
}

DateTime TimeManager::GetNowCst() { return ToCst(WallClock::UtcNow()); }

std::string TimeManager::GetTodayCstKey() { return TodayCstKey(); }

void TimeManager::GetUtcTimeUntilDayEnds(int& hours, int& minutes, int& seconds) {
    const DateTime now = GetNowCst();
    const chrono::hh_mm_ss left(chrono::floor<chrono::days>(now) + chrono::days(1) - now);
    // Exactly at midnight a full 24 hours are left, which the remainder shows as 0. At 22:15:30
    // the result is 1, 44 and 30.
    hours = static_cast<int>((left.hours() % chrono::days(1)).count());
    minutes = static_cast<int>(left.minutes().count());
    seconds = static_cast<int>(left.seconds().count());
}

// Any difference counts, so a clock set back to an earlier date also makes a new day.
bool TimeManager::IsNewDay() { return Prefs::GetString(KeyDay) != GetTodayCstKey(); }

void TimeManager::LoginNowAndCalc() {
    const WallClock::Instant now = WallClock::UtcNow();
    if (_outUtc) {
        // A device clock that was set back would give a negative absence; it counts as 0.
        _elapsedSec = std::max<std::int64_t>(0, chrono::floor<chrono::seconds>(now - *_outUtc).count());
        Log::Info("<color=#FF3B30>[TimeManager] 上次下线(CST): {}, 本次上线(CST): {}, 相差: {} 秒</color>",
                  CstText(*_outUtc), CstText(now), _elapsedSec);
    } else {
        _elapsedSec = 0;
        Log::Info("<color=#FF3B30>[TimeManager] 无上次下线记录，本次上线(CST): {}</color>", CstText(now));
    }
    ProcessOfflineTasks();
    ProcessNewDayTasksIfNeeded();
    // Has to be set before `NoteRunning`, which does nothing while it is empty. It also tells
    // `FollowTheDay` that this day has been dealt with.
    _lookedAtDay = CstDay(now);
    // The absence is paid: from here on the stored time is that of play, which a crash must not pay again.
    NoteRunning();
}

void TimeManager::SaveOutNow() {
    _outUtc = WallClock::UtcNow();
    StoreOutTime(*_outUtc);
    // Flushed at once, because the system may end a game in the background without another call.
    Prefs::Flush();
}

void TimeManager::NoteRunning() {
    if (!_lookedAtDay || _wasPaused) return; // the stored time is still that of going out, which is not yet paid
    _notedRunning = WallClock::UtcNow();
    StoreOutTime(_notedRunning);
}

void TimeManager::ProcessOfflineTasks() { PlayerData::ProcessOfflineEnergyRecovery(); }

void TimeManager::ProcessNewDayTasksIfNeeded() {
    if (!IsNewDay()) return;
    PlayerData::EnsureLoaded();
    // Saturates, so the count stays at its maximum instead of overflowing.
    PlayerData::playDays = SaturatingAdd(PlayerData::playDays, 1);
    PlayerData::SavePlayDays();
    StartDay();
    // Weeks are counted in days played, not by the calendar: the weekly reset comes on play days
    // 7, 14 and so on, however many days were skipped between.
    if (PlayerData::playDays % kPlayDaysPerWeek == 0) StartWeek();
    PlayerData::AddTaskProgress(TaskType::每日登陆一次, 1);
    // Written after the resets, and from here on `IsNewDay` is false, so further calls on the same
    // day do nothing.
    Prefs::SetString(KeyDay, GetTodayCstKey());
    Prefs::Flush();
    Log::Info("<color=#FF3B30>[TimeManager] 检测到新的一天，已执行跨天处理并更新标记。</color>");
}

void TimeManager::SetOut(bool out) {
    // Pause and focus events both arrive here and may overlap. For pause, focus lost, focus back,
    // resume, the time is saved twice, but only the first return finds `wasOut` true and pays. The
    // flag is cleared before `LoginNowAndCalc` because `NoteRunning` refuses to act while it is
    // set.
    const bool wasOut = std::exchange(_wasPaused, out);
    if (out) {
        SaveOutNow();
    } else if (wasOut) {
        LoginNowAndCalc();
    }
}

void TimeManager::FollowTheDay() {
    const chrono::sys_days today = CstDay(WallClock::UtcNow());
    // Comparing days in memory keeps the stored key from being read on each frame.
    if (!_lookedAtDay || *_lookedAtDay == today) return;
    _lookedAtDay = today;
    ProcessNewDayTasksIfNeeded();
}

void TimeManager::OnUpdate() {
    // Comes first so that the seconds of this frame are counted after the daily resets, not wiped
    // by them.
    FollowTheDay();
    TickOnlineReward();
    TickEnergy();
    const auto sinceNote = WallClock::UtcNow() - _notedRunning;
    // A negative gap means the clock was set back. Noting at once keeps the stored time from lying
    // in the future until the clock catches up.
    if (sinceNote >= kBetweenNotes || sinceNote < sinceNote.zero()) NoteRunning();
}

void TimeManager::TickOnlineReward() {
    const int seconds = TakeWholeSeconds(_onlineTickAcc);
    _onlineSecondsToday += seconds;
    int& remaining = PlayerData::onlineRewardRemainTime;
    // The seconds were already taken above, so time without a running reward does not pile up and
    // count against the next one.
    if (seconds == 0 || remaining <= 0) return;
    remaining = std::max(0, remaining - seconds);
    _onlineRewardSaveCounter += seconds;
    // Reaching 0 is saved at once; otherwise at most every five counted seconds, to spare the
    // storage.
    if (remaining == 0 || _onlineRewardSaveCounter >= kSecondsBetweenSaves) {
        PlayerData::SaveOnlineRewardData();
        _onlineRewardSaveCounter = 0;
    }
}

void TimeManager::TickEnergy() {
    const auto belowCap = [] { return PlayerData::energy < PlayerData::energyMax; };
    if (belowCap()) {
        // The cap is tested before each second because `CountEnergySecond` may fill the last
        // point. Whole seconds left after that are dropped.
        for (int left = TakeWholeSeconds(_energyTickAcc); left > 0 && belowCap(); --left) CountEnergySecond();
        if (_energySaveCounter >= kSecondsBetweenSaves) SaveEnergy();
    } else if (PlayerData::energyTime != 0) {
        // Energy can reach the cap by other ways than the countdown. The old countdown is then
        // cleared and saved once, as the test fails from the next frame on.
        PlayerData::energyTime = 0;
        PlayerData::SaveCoin_Diamond_Energy();
    }
}

void TimeManager::CountEnergySecond() {
    if (PlayerData::energyTime > 0) {
        --PlayerData::energyTime;
        ++_energySaveCounter;
    }
    // From 2 the countdown goes to 1 and stops here; from 1 it reaches 0 and a point is added.
    // With 0 on entry there is nothing to wait for, and the point comes with this second.
    if (PlayerData::energyTime > 0) return;
    ++PlayerData::energy;
    EventManager::TriggerEvent(GameEvents::OnCurrencyChange);
    // At the cap the countdown rests at 0; below it, the next point starts with a full refill
    // time.
    PlayerData::energyTime = PlayerData::energy < PlayerData::energyMax ? GameConfig::Economy().energyRefillTime : 0;
    SaveEnergy();
}

void TimeManager::SaveEnergy() {
    PlayerData::SaveCoin_Diamond_Energy();
    // Reset on each save, so a save for a new point also restarts the five seconds.
    _energySaveCounter = 0;
    NoteRunning(); // the countdown that is saved is that of this moment
}

} // namespace holdout

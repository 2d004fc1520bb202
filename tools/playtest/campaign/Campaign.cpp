/*
 * Plays the game through its own screens, day after day in one launch, until the requested days
 * are over or Hard has nothing left to clear. A day runs from errands and upgrades to battles
 * picked by the planner, then to a sweep, tasks and boxes. Progress is read back from the profile,
 * while Career keeps the counts of days, battles, defeats and stalls. Sleep relies on the length
 * that PlayDay has just measured, so the two must alternate.
 */
#include "playtest/Modes.h"

#include <fstream>
#include <set>

#include "data/PlayerData.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Tutorial.h"
#include "playtest/campaign/Errands.h"
#include "playtest/campaign/Loadout.h"
#include "playtest/campaign/Planner.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

constexpr double kDay = 24 * 3600;

Json ByDifficulty(const std::function<Json(Difficulty)>& value) {
    Json json;
    for (const Difficulty difficulty : EnumValues<Difficulty>()) json[ToString(difficulty)] = value(difficulty);
    return json;
}

// Null once that difficulty has nothing left, which tells a finished difficulty from a need that
// rounds to 0.
Json NeedOfNext(Difficulty difficulty) {
    const auto next = Mission::Next(difficulty);
    return next ? Json(std::lround(next->Need())) : Json();
}

int AllCleared() {
    int count = 0;
    for (const Difficulty difficulty : EnumValues<Difficulty>()) count += Mission::ClearedCount(difficulty);
    return count;
}

// Looks at Hard alone, so a career can end while another difficulty still has levels open.
bool IsFinished() { return !Mission::Next(Difficulty::Hard); }

/// Counts, in the log, the times that a pool had nothing left to give.
struct PoolWatch {
    int dryPools = 0;

    PoolWatch() {
        // The sink captures this, which is why the watch cannot be copied and takes the sink out
        // again when it dies.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            // Depends on the wording of the log line: it must begin with "对象池" (object pool) and
            // contain "已满" (full). If that wording changes, the count stays at 0 and the summary
            // misses dry pools.
            if (line.starts_with("对象池") && line.find("已满") != std::string_view::npos) ++dryPools;
            fmt::print(stderr, "[{}] {}\n", std::array{"log", "warning", "error"}[ToInt(level)], line);
        });
    }
    PoolWatch(const PoolWatch&) = delete;
    PoolWatch& operator=(const PoolWatch&) = delete;
    ~PoolWatch() { Log::SetSink({}); }
};

class Career {
public:
    explicit Career(const CampaignOptions& options) : _options(options) {}

    /// Answers the day's record.
    Json PlayDay() {
        const double morning = Time::UnscaledNow();
        const int clearedBefore = AllCleared();
        ++_day;
        _planner.BeginDay();
        _battleSeconds = 0;
        if (!PlayerData::IsTutorial2Completed()) {
            PlayTutorial();
            _battleSeconds = Time::UnscaledNow() - morning;
        }

        ClaimCalendars();
        BuyOffers();
        Improve();
        Json battles = Json::array();
        // Power is taken anew for each choice, because Improve may have changed the equipment
        // since the last battle.
        while (const auto mission = _planner.Choose(Loadout::Equipped().Power(), SecondsLeft())) {
            battles.push_back(Play(*mission));
            ClaimChests(*mission);
            Improve();
            if (IsFinished()) break;
        }
        if (const auto mission = Planner::BestSweep()) Sweep(*mission);
        // The tasks pay tickets, and the boxes and the upgrades finish tasks.
        for (int pass = 0; pass < 2; ++pass) {
            ClaimTasks();
            OpenBoxes();
            Improve();
        }

        // A clear at any difficulty resets the stall: with clears on days 1 and 5, days 2 to 4
        // count up to 3, which is kept as the longest.
        _daysWithoutClear = AllCleared() > clearedBefore ? 0 : _daysWithoutClear + 1;
        _longestStall = std::max(_longestStall, _daysWithoutClear);
        if (!Mission::Next(Difficulty::Easy) && !_easyDays) _easyDays = _day;
        // Measured after the last errand, since Sleep subtracts it from 24 hours: a day of 5000
        // seconds leaves 81400 to be away, which keeps mornings a day apart.
        _secondsToday = Time::UnscaledNow() - morning;
        return Record(std::move(battles));
    }

    void Sleep() const { Away(kDay - _secondsToday); }

    Json Summary() const {
        const int errors = Log::Count(Log::Level::Error);
        return {{"ok", errors == 0 && _watch.dryPools == 0},
                {"days", _day},
                {"cleared", ByDifficulty(Mission::ClearedCount)},
                {"battles", _battles},
                {"defeats", _defeats},
                {"errors", errors},
                {"dryPools", _watch.dryPools},
                {"easyDays", _easyDays ? Json(*_easyDays) : Json()},
                {"longestStall", _longestStall}};
    }

private:
    double SecondsLeft() const { return _options.secondsPerDay - _battleSeconds; }

    Json Play(const Mission& mission) {
        // Asked before the fight, because a win moves Next on and the mission would no longer
        // match it.
        const bool isNew = mission == Mission::Next(mission.difficulty);
        // The insertion succeeds on the first attempt alone, so a retry does not overwrite the
        // loadout with which the level was first reached.
        if (_tried.insert(mission).second) Keep(mission, "reached");
        Select(mission);
        Press("HomePanel/StartGame");
        WaitForScene();

        const double start = Time::UnscaledNow();
        FightFor(SecondsLeft());
        const double seconds = Time::UnscaledNow() - start;
        // Read before Leave taps the panel away. A fight cut short by the time limit without this
        // panel counts as a defeat.
        const bool won = IsOpen("LevelCompletePanel");
        if (won && isNew) Keep(mission, "cleared");
        Leave();

        _planner.Note(mission, won, Loadout::Equipped().Power());
        _battleSeconds += seconds;
        ++_battles;
        _defeats += won ? 0 : 1;
        return {{"level", mission.level},
                {"difficulty", ToString(mission.difficulty)},
                {"won", won},
                {"seconds", std::lround(seconds)}};
    }

    /// By the result screen, or by giving up when the day's time has run out.
    static void Leave() {
        RepeatUntil(
            "the battle is left", [] { return IsOpen("SceneLoadingPanel"); },
            [] {
                // The order decides which control is tapped when several can be: the result
                // screens come first and the pause button last, as it merely leads to the exit.
                constexpr std::array kWaysOut{"LevelCompletePanel/Confirm", "LevelFailedPanel/Confirm",
                                              "PausePanel/Exit", "OneOutOfThreePanel/Get", "GamePanel/Pause"};
                Pause();
                if (const auto* way = std::ranges::find_if(kWaysOut, CanTap); way != kWaysOut.end()) Tap(*way);
            });
        WaitForScene();
    }

    void Keep(const Mission& mission, std::string_view moment) const {
        if (_options.keepFolder.empty() || std::ranges::count(_options.keepLevels, mission.level) == 0) return;
        const auto path = _options.keepFolder / fmt::format("{}{}-{}.json", mission.difficulty, mission.level, moment);
        std::filesystem::create_directories(_options.keepFolder);
        // The endl flushes, so a write that fails late still shows in the stream state tested
        // here.
        if (!(std::ofstream(path) << Loadout::Equipped().ToJson().dump(2) << std::endl))
            throw Failure("cannot write {}", path.string());
    }

    Json Record(Json battles) const {
        const Loadout loadout = Loadout::Equipped();
        return {{"day", _day},
                {"cleared", ByDifficulty(Mission::ClearedCount)},
                {"power", std::lround(loadout.Power())},
                {"need", ByDifficulty(NeedOfNext)},
                {"loadout", loadout.ToJson()},
                {"coins", PlayerData::coin},
                {"boxLevel", PlayerData::treasureBoxLevel},
                {"battles", std::move(battles)}};
    }

    // Held by reference, so the options must outlive the career.
    const CampaignOptions& _options;
    PoolWatch _watch;
    Planner _planner;
    std::set<Mission> _tried;
    int _day = 0, _battles = 0, _defeats = 0, _daysWithoutClear = 0, _longestStall = 0;
    std::optional<int> _easyDays;
    double _battleSeconds = 0, _secondsToday = 0;
};

} // namespace

Json RunCampaign(Options options, const CampaignOptions& campaign, const std::function<void(const Json&)>& onDay) {
    options.refuseAds = true; // so that not even a stray tap on a video could pay
    Launch(options);
    WaitForBoot();
    Career career(campaign);
    for (int day = 1; day <= campaign.days && !IsFinished(); ++day) {
        if (day > 1) career.Sleep();
        onDay(career.PlayDay());
    }
    Quit();
    return career.Summary();
}

} // namespace holdout::playtest

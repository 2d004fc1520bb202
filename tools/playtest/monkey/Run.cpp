/*
 * Runs the monkey under the referee's eyes until the game time is up or a rule is broken, and
 * returns the findings as JSON.
 */
#include "playtest/Modes.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/monkey/Referee.h"

namespace holdout::playtest {

Json RunMonkey(const Options& options, Stage stage, double minutes) {
    constexpr int kActionsBetweenWaysHome = 150;

    LaunchAt(stage, options);
    Referee referee;
    // Declared after the referee, the watcher is destroyed first and cannot call into a dead one.
    const FrameWatcher watcher([&] { referee.Look(); });
    Monkey monkey(options.seed);
    const double end = Time::UnscaledNow() + minutes * 60;
    int actions = 0;
    try {
        while (Time::UnscaledNow() < end && referee.Violations().empty()) {
            monkey.Act();
            if (++actions % kActionsBetweenWaysHome == 0) monkey.GoHome();
        }
        if (referee.Violations().empty()) monkey.GoHome();
    } catch (const Failure& failure) {
        // A dead end on the way home counts as a violation too, so "ok" turns false.
        referee.Report(failure.what());
    }
    return {{"ok", referee.Violations().empty()},
            {"seed", options.seed},
            {"actions", actions},
            {"panels", referee.PanelsSeen()},
            {"errors", Log::Count(Log::Level::Error)},
            {"violations", referee.Violations()}};
}

} // namespace holdout::playtest

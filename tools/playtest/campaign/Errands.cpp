/*
 * Provides the basic moves from which the other errands are built. They wait for controls to
 * appear and check the screen or the profile after acting, instead of assuming that a tap has
 * worked.
 */
#include "playtest/campaign/Errands.h"

#include "data/PlayerData.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

constexpr double kPauseSeconds = 0.6, kFlightSeconds = 2;
constexpr int kMostTries = 200;

} // namespace

void Pause() { Wait(kPauseSeconds); }

void Press(std::string_view target) {
    WaitFor(target);
    Tap(target);
    Pause();
}

// The condition is tested before the first step, so nothing is tapped when the goal is already
// met, and once more after the 200th step before it gives up.
void RepeatUntil(std::string_view what, const std::function<bool()>& done, const std::function<void()>& step) {
    for (int tries = 0; !done(); ++tries) {
        if (tries == kMostTries) throw Failure("tried in vain until {}", what);
        step();
    }
}

void TakeRewards() {
    Wait(kFlightSeconds);
    RepeatUntil(
        "the rewards are seen", [] { return !IsOpen("GetRewardPanel"); }, [] { Press("GetRewardPanel/Close"); });
}

void OpenTab(std::string_view tab) {
    if (!IsOpen(fmt::format("{}Panel", tab))) Press(fmt::format("NavigationPanel/{}", tab));
}

void Select(const Mission& mission) {
    OpenTab("Home");
    // Moves one level per tap, with the profile telling the direction: from level 3 to level 5 it
    // presses NextLevel twice.
    RepeatUntil(
        "the level is selected", [&] { return PlayerData::currentLevel == mission.Name(); },
        [&] { Press(PlayerData::currentLevel < mission.Name() ? "HomePanel/NextLevel" : "HomePanel/PreLevel"); });
    RepeatUntil(
        "the difficulty is selected", [&] { return PlayerData::currentDifficulty == mission.difficulty; },
        [] { Press("HomePanel/Difficulty"); });
}

} // namespace holdout::playtest

/*
 * Plays through the opening battle and the lesson on the home screen by tapping and dragging what
 * each step asks for, pausing before each tap.
 */
#include "playtest/bot/Tutorial.h"

#include "playtest/bot/Bot.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Launch.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

constexpr std::string_view kCard = "GunPanel/MAC10";
constexpr double kReadingSeconds = 0.5;

void ReadAndTap(std::string_view target) {
    Wait(kReadingSeconds);
    WaitFor(target);
    Tap(target);
}

void PlayBattleLesson() {
    if (!Fight()) throw Failure("the tutorial battle was lost");
    ReadAndTap("LevelCompletePanel/Confirm");
    WaitForScene();
}

void PlayHomeLesson() {
    ReadAndTap("TurorialPanel/GunIcon");
    // Unlocking and equipping are done only if their steps are showing, so either may already be
    // behind.
    if (Find("TurorialPanel/Unlock")) ReadAndTap(kCard);
    if (Find("TurorialPanel/Equip")) {
        Wait(kReadingSeconds);
        Drag(kCard, "GunPanel/Character");
    }
    ReadAndTap("TurorialPanel/Step7");
    ReadAndTap("NavigationPanel/Home");
    Wait(kReadingSeconds);
}

} // namespace

void PlayTutorial() {
    WaitForBoot();
    if (IsOpen("GamePanel")) PlayBattleLesson();
    // Asked after the battle lesson, not instead of it, since its confirmation can lead here.
    if (IsOpen("TurorialPanel")) PlayHomeLesson();
}

} // namespace holdout::playtest

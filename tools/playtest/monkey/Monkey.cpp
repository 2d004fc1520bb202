/*
 * Plays the game at random. Act draws a habit by weight, carries it out through the same taps,
 * drags and absences that the scripted player uses, and waits a moment. Most habits aim with
 * PickControl, which chooses among the controls that Targets finds uncovered and leans towards
 * those tried less. GoHome is the purposeful part: it prefers taps that lead out until the home
 * screen is free. Every choice comes from `_random`, so adding or reordering a draw changes the
 * whole run of a seed.
 */
#include "playtest/monkey/Monkey.h"

#include "engine/core/WallClock.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"
#include "playtest/bot/Bot.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

using Kind = Input::PointerReport::Kind;

/// Beside those of `Hands`.
constexpr int kFirstFinger = 2, kSecondFinger = 3;
constexpr int kTriesToGetHome = 300;

// In the tutorial its panel can cover the pause button, so an open game panel beneath it counts as
// a fight as well.
bool IsFighting() {
    return CanTap("GamePanel/Pause") || (IsOpen("GamePanel") && IsOpen("TurorialPanel") && !IsOpen("PackPanel"));
}

bool IsAtHome() { return CanTap("HomePanel/StartGame") && !IsOpen("TurorialPanel"); }

// Pausing counts as a way out because a battle is left through the pause screen.
bool LeadsOut(std::string_view target) {
    const auto ends = [&](std::string_view name) { return target.ends_with(name); };
    return std::ranges::any_of(std::array{"/Close", "/Confirm", "/Pause", "/Exit", "NavigationPanel/Home"}, ends);
}

} // namespace

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {50, &Monkey::TapControl}, {6, &Monkey::TapAnywhere}, {12, &Monkey::Hammer},     {10, &Monkey::PressTwo},
        {9, &Monkey::DragControl}, {4, &Monkey::Steer},       {3, &Monkey::LetBotFight}, {3, &Monkey::GoAway},
        {1, &Monkey::TurnClock},   {2, &Monkey::GiveUp},
    };
    // The roll is 0 to 99 and the weights add up to exactly 100; with a smaller sum the loop would
    // run off the table. A roll of 60 falls to 10, 4 and then -8, which picks Hammer.
    int roll = _random.Int(0, 100);
    const Habit* habit = kHabits;
    while ((roll -= habit->weight) >= 0) ++habit;
    (this->*habit->act)();
    // Half of the time the next action falls into the animation of this one.
    Wait(_random.Float(0, _random.Int(0, 2) == 0 ? 0.1f : 1));
}

void Monkey::GoHome() {
    Stick(Vec2(0));
    for (int tries = 0; !IsAtHome(); ++tries) {
        if (tries == kTriesToGetHome) {
            std::string panels;
            for (const Object* panel : OpenPanels()) panels += " " + panel->Name();
            throw Failure("no tap leads home or onward from{}", panels);
        }
        std::vector<Target> exits = Targets();
        std::erase_if(exits, [](const Target& target) { return !LeadsOut(target.name); });
        // Two stages of the tutorial need more than a tap: its battle must be fought, and its gun
        // must be dragged onto the character.
        if (IsOpen("TurorialPanel") && IsFighting()) {
            FightFor(5);
        } else if (Find("TurorialPanel/Equip") && CanTap("GunPanel/MAC10")) {
            Drag("GunPanel/MAC10", "GunPanel/Character");
        } else if (!exits.empty() && _random.Int(0, 4) > 0) {
            // One time in four any control will do, so that a screen whose exits lead round in a
            // circle can still be left.
            Tap(_random.Pick(exits).point);
        } else {
            TapControl();
        }
        Wait(0.4);
    }
}

std::vector<Monkey::Target> Monkey::Targets() {
    std::vector<Target> targets;
    for (const Object* control : VisibleControls()) {
        if (CoverOf(*control)) continue;
        targets.push_back({TargetOf(*control), VisibleRect(*control).Center()});
    }
    return targets;
}

Vec2 Monkey::PickControl() {
    const std::vector<Target> targets = Targets();
    if (targets.empty()) return PickPoint();
    // Of two random picks the less tried wins, and a tie goes to the first. Rare controls gain
    // ground while often tried ones stay possible.
    const Target &one = _random.Pick(targets), &other = _random.Pick(targets);
    const Target& chosen = _tries[one.name] <= _tries[other.name] ? one : other;
    ++_tries[chosen.name];
    return chosen.point;
}

Vec2 Monkey::PickPoint() { return Vec2{_random.Float(), _random.Float()} * Vec2(Screen::Size()); }

void Monkey::TapControl() { Tap(PickControl()); }

void Monkey::TapAnywhere() { Tap(PickPoint()); }

void Monkey::Hammer() {
    const Vec2 point = PickControl();
    for (int taps = _random.Int(2, 9); taps > 0; --taps) {
        Tap(point);
        Wait(_random.Float(0, 0.15f));
    }
}

void Monkey::PressTwo() {
    // In a third of the cases both fingers land on the same control.
    const Vec2 first = PickControl(), second = _random.Int(0, 3) == 0 ? first : PickControl();
    Input::Report({Kind::Down, kFirstFinger, first});
    Input::Report({Kind::Down, kSecondFinger, second});
    Frame();
    Input::Report({Kind::Up, kFirstFinger, first});
    // The second finger lifts in the same frame as the first, a frame later or half a second
    // later.
    Wait(_random.Pick(std::array{0.f, kFrameSeconds, 0.5f}));
    Input::Report({Kind::Up, kSecondFinger, second});
    Frame();
}

void Monkey::DragControl() {
    const Vec2 from = PickControl();
    Drag(from, _random.Int(0, 2) == 0 ? PickControl() : PickPoint());
}

void Monkey::Steer() { Stick(_random.Int(0, 4) == 0 ? Vec2(0) : Direction(_random.Float(0, 360))); }

void Monkey::LetBotFight() {
    // A quarter of these fights may last 300 seconds, long enough to finish rounds; the others
    // break off early.
    if (IsFighting() && !IsOpen("SceneLoadingPanel")) FightFor(_random.Int(0, 4) == 0 ? 300 : _random.Float(1, 40));
}

/// Otherwise it would always leave by the pause screen before it could lose.
void Monkey::GiveUp() {
    if (!IsFighting() || IsOpen("SceneLoadingPanel")) return;
    Stick(Vec2(0));
    StandStill();
}

double Monkey::PickSpan() {
    constexpr double kHour = 3600, kDay = 24 * kHour;
    // The random factor stretches each span down to zero. Two days stand twice, so a third of the
    // picks fall there.
    return _random.Float() * _random.Pick(std::array{5., 600., 6 * kHour, 2 * kDay, 2 * kDay, 40 * kDay});
}

void Monkey::GoAway() { Away(PickSpan()); }

void Monkey::TurnClock() {
    constexpr double kYears = 10 * 365 * 24 * 3600.;
    // One time in five the jump can reach ten years; forward and back are equally likely.
    const double span = _random.Int(0, 5) == 0 ? kYears * _random.Float() : PickSpan();
    const double seconds = _random.Int(0, 2) == 0 ? span : -span;
    _random.Int(0, 2) == 0 ? Away(seconds) : WallClock::Advance(seconds);
}

} // namespace holdout::playtest

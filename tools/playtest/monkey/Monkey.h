#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/Engine.h"

namespace holdout::playtest {

/// Does to the running game whatever hands and a clock can do. One seed gives one run.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed ^ 0x6d6f6e6b6579) {}

    /// One tap, drag, press, absence or the like, and a short wait.
    void Act();
    /// Taps its way to the home tab, and through the tutorial if need be. Throws a `Failure` in a dead end.
    void GoHome();

private:
    struct Target {
        std::string name;
        Vec2 point;
    };

    /// The controls that a press would reach, greyed ones included.
    static std::vector<Target> Targets();
    /// A control, rather one that it has seldom tried; any point when there is none.
    Vec2 PickControl();
    Vec2 PickPoint();

    void TapControl();
    void TapAnywhere();
    void Hammer();
    void PressTwo();
    void DragControl();
    void Steer();
    void LetBotFight();
    void GiveUp();
    void GoAway();
    void TurnClock();
    double PickSpan();

    engine::RandomStream _random;
    std::map<std::string, int> _tries;
};

} // namespace holdout::playtest

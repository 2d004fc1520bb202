#pragma once

#include <map>

#include "playtest/campaign/Mission.h"

namespace holdout::playtest {

/// Chooses a career's battles from how the earlier ones went. It knows nothing of a level's numbers but its pay.
class Planner {
public:
    void BeginDay();
    /// The next level of the easiest difficulty that is worth a try; failing that, the best paid of those that have
    /// become easy. None when the day's time or energy holds neither.
    std::optional<Mission> Choose(float power, double secondsLeft) const;
    void Note(const Mission& mission, bool won, float power);

    /// The best paid of the cleared ones.
    static std::optional<Mission> BestSweep();

private:
    struct Defeat {
        int day;
        float power;
    };

    bool IsWorthTrying(const Mission& mission, float power) const;

    int _day = 0, _defeatsToday = 0;
    std::map<Mission, Defeat> _lastDefeats;
    std::map<Mission, float> _powerThatCleared;
};

} // namespace holdout::playtest

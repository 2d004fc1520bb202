#include "playtest/campaign/Planner.h"

#include "data/PlayerData.h"

namespace holdout::playtest {
namespace {

/// A generous guess, so that a battle once begun ends within the hour.
constexpr double kSecondsPerRound = 85;
/// After so many it tries nothing new until tomorrow.
constexpr int kDefeatsPerDay = 2;
/// The growth in power after which a lost level is tried again on the same day, and a cleared one counts as easy.
constexpr float kStronger = 1.15f;

bool Fits(const Mission& mission, double secondsLeft) {
    return mission.Rounds() * kSecondsPerRound <= secondsLeft && mission.EnergyCost() <= PlayerData::energy;
}

void KeepBetterPaid(std::optional<Mission>& best, const Mission& mission) {
    if (!best || mission.Pay() > best->Pay()) best = mission;
}

} // namespace

void Planner::BeginDay() {
    ++_day;
    _defeatsToday = 0;
}

bool Planner::IsWorthTrying(const Mission& mission, float power) const {
    const auto defeat = _lastDefeats.find(mission);
    return defeat == _lastDefeats.end() || defeat->second.day < _day || power >= defeat->second.power * kStronger;
}

std::optional<Mission> Planner::Choose(float power, double secondsLeft) const {
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        const auto next = Mission::Next(difficulty);
        if (_defeatsToday >= kDefeatsPerDay || !next || !next->IsUnlocked()) continue;
        if (Fits(*next, secondsLeft) && IsWorthTrying(*next, power)) return next;
    }
    std::optional<Mission> replay;
    for (const auto& [mission, then] : _powerThatCleared) {
        if (power >= then * kStronger && Fits(mission, secondsLeft) && IsWorthTrying(mission, power))
            KeepBetterPaid(replay, mission);
    }
    return replay;
}

void Planner::Note(const Mission& mission, bool won, float power) {
    if (won) {
        _powerThatCleared.try_emplace(mission, power);
    } else {
        _lastDefeats[mission] = {_day, power};
        _powerThatCleared.erase(mission);
        ++_defeatsToday;
    }
}

std::optional<Mission> Planner::BestSweep() {
    std::optional<Mission> best;
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        if (const int cleared = Mission::ClearedCount(difficulty)) KeepBetterPaid(best, {cleared, difficulty});
    }
    return best;
}

} // namespace holdout::playtest

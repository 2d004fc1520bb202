#include "playtest/bot/Footwork.h"

namespace holdout::playtest {
namespace {

constexpr float kArrived = 0.15f;
/// Units from a zombie within which a way counts as dangerous.
constexpr float kDanger = 2.5f;
constexpr float kFarthestThreat = 10;
constexpr float kPoisonRadius = 1.5f;
/// How far the bot plans ahead, in units of safe walking.
constexpr float kHorizon = 18;
/// The ground that zombies gain while the character walks a unit, and the length of way over which that is foreseen.
constexpr float kZombiePace = 0.4f, kForesight = 4;

} // namespace

float Footwork::Hugging(int square) const { return _terrain.Clearance(square) < 0.75f ? 1.6f : 1; }

const Terrain::Field& Footwork::WaysTo(Vec2 goal) {
    const int end = _terrain.SquareAt(goal);
    const auto [entry, isNew] = _waysTo.try_emplace(end);
    const auto effort = [this](int square) { return Hugging(square); };
    if (isNew) _terrain.Spread({&end, 1}, Terrain::kFar, effort, entry->second);
    return entry->second;
}

Vec2 Footwork::WalkTo(Vec2 from, Vec2 goal) {
    constexpr float kSlowingDistance = 0.8f;
    const float distance = Distance(from, goal);
    if (distance < kArrived || WayTo(from, goal) == Terrain::kFar) return Vec2(0);
    if (distance < kSlowingDistance) return (goal - from) / kSlowingDistance;
    return Normalized(_terrain.WayIn(WaysTo(goal), _terrain.SquareAt(from)) - from);
}

Vec2 Footwork::KeepDistance(const View& view, Vec2 base) {
    std::vector<int> zombies;
    for (const Vec2 zombie : view.zombies) zombies.push_back(_terrain.SquareAt(zombie));
    _terrain.Spread(
        zombies, kFarthestThreat, [](int) { return 1.f; }, _threat);

    const auto threatAt = [&](int square) { return std::min(_threat.cost[square], kFarthestThreat); };
    const auto poisoned = [&](int square) {
        return std::ranges::any_of(
            view.poison, [&](Vec2 pool) { return Distance(pool, _terrain.CenterOf(square)) < kPoisonRadius; });
    };
    const int start = _terrain.SquareAt(view.position);
    const auto peril = [&](int square, float walked) {
        const float closeness = std::max(0.f, kDanger - threatAt(square) + kZombiePace * std::min(walked, kForesight));
        return closeness * closeness;
    };
    const auto effort = [&](int square) {
        const float walked = Distance(view.position, _terrain.CenterOf(square));
        return Hugging(square) + peril(square, walked) + (poisoned(square) ? 3.f : 0.f);
    };
    // Hemmed in, every way out is dear, and one must be found all the same.
    _terrain.Spread({&start, 1}, kHorizon * (threatAt(start) < kDanger ? 3 : 1), effort, _ways);

    // With nothing to shoot at, it edges closer until there is.
    const float wanted = view.firing ? std::max(kDanger, 0.9f * view.gunRange)
                                     : std::clamp(threatAt(start) - 2, kDanger, 0.8f * std::max(view.gunRange, 4.f));
    const auto worth = [&](int square) {
        const float off = threatAt(square) - wanted;
        const float range = off < 0 ? off : -0.3f * off;
        const float room = 0.3f * std::min(_terrain.Clearance(square), 3.f) + 10 * _terrain.Openness(square);
        const float way = 0.08f * Distance(_terrain.CenterOf(square), base) + 0.12f * _ways.cost[square];
        return range + room - way - peril(square, 0) - (poisoned(square) ? 8.f : 0.f);
    };
    float bestWorth = worth(start);
    int best = start;
    for (const int square : _ways.reached) {
        if (const float its = worth(square); its > bestWorth) std::tie(best, bestWorth) = std::pair(square, its);
    }
    return best == start ? Vec2(0) : Normalized(_terrain.WayOut(_ways, best) - view.position);
}

} // namespace holdout::playtest

/*
 * Turns the engine's path grid into squares and works out from them where the bot can step, how
 * far obstacles are and how open the ground is. Survey rebuilds these tables when the open squares
 * change. Spread then fills a Field with costs and predecessors, from which WayOut and WayIn read
 * the next point to head for.
 */
#include "playtest/bot/Terrain.h"

#include "engine/nav/PathGrid.h"

namespace holdout::playtest {
namespace {

// The index of a direction is also its index in _steps and its bit in _exits, which has room for
// just these eight.
constexpr std::array<Vec2i, 8> kDirections{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

} // namespace

// A map of 40 by 30 gives 82 by 62 squares, the outer ring lying outside it: the first centre has
// x = (0.5 - 41) * 0.5 = -20.25. Steps and centres must be ready before Survey uses them.
Terrain::Terrain(Vec2i mapSize) : _size(mapSize * 2 + 2) {
    std::ranges::transform(kDirections, _steps.begin(), [this](Vec2i direction) {
        return Step{direction.y * _size.x + direction.x, kSquare * Length(Vec2(direction))};
    });
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) _centers.push_back((Vec2(x, y) + 0.5f - Vec2(_size) / 2.f) * kSquare);
    }
    Survey();
}

bool Terrain::Survey() {
    const PathGrid& grid = *Ref<PathGrid>(PathGrid::Active());
    std::vector<bool> open;
    for (const Vec2 center : _centers) {
        const auto nearest = grid.NearestWalkable(center);
        open.push_back(nearest && Distance(nearest->point, center) < kSquare / 4);
    }
    // Leaving early spares the costly tables, and the false lets Footwork keep its stored ways.
    if (open == _open) return false;
    _open = std::move(open);
    FindExits();
    MeasureOpenness();
    return true;
}

void Terrain::FindExits() {
    const auto isOpen = [this](int square) { return square >= 0 && square < std::ssize(_open) && _open[square]; };
    std::vector<int> closed;
    _exits.assign(_open.size(), 0);
    for (int square = 0; square < std::ssize(_open); ++square) {
        if (!_open[square]) closed.push_back(square);
        for (std::size_t step = 0; step < _steps.size(); ++step) {
            const Vec2i direction = kDirections[step];
            // A diagonal needs both squares beside it open. Closed squares skip this test and keep
            // their exits, because the clearance below spreads out from them.
            const bool cutsCorner =
                _open[square] && !(isOpen(square + direction.x) && isOpen(square + direction.y * _size.x));
            if (isOpen(square + _steps[step].offset) && !cutsCorner) _exits[square] |= 1U << step;
        }
    }
    Spread(
        closed, kFar, [](int) { return 1.f; }, _clearance);
}

/// Like warmth that spreads over the ground and leaks away at the obstacles.
void Terrain::MeasureOpenness() {
    constexpr int kPasses = 40;
    constexpr float kKeptAtObstacle = 0.8f;
    _openness.assign(_open.begin(), _open.end());
    std::vector<float> next(_open.size());
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int square = 0; square < std::ssize(_open); ++square) {
            if (!_open[square]) continue;
            float sum = 0;
            for (std::size_t step = 0; step < _steps.size(); ++step) {
                // A blocked step returns 0.8 of the square's own value. Beside a straight wall 3
                // of 8 are blocked, so the first pass gives (5 + 3 * 0.8) / 8 = 0.925.
                sum += _exits[square] >> step & 1 ? _openness[square + _steps[step].offset]
                                                  : kKeptAtObstacle * _openness[square];
            }
            next[square] = sum / static_cast<float>(_steps.size());
        }
        _openness.swap(next);
    }
}

int Terrain::SquareAt(Vec2 point) const {
    if (const auto nearest = Ref<PathGrid>(PathGrid::Active())->NearestWalkable(point)) {
        // The nearest point lies on the open square's very edge.
        point = nearest->point + Normalized(nearest->point - point) * (kSquare / 4);
    }
    const Vec2i cell = point / kSquare + Vec2(_size) / 2.f;
    // Keeps off the outer ring, so that a neighbour's index stays within the tables.
    return std::clamp(cell.y, 1, _size.y - 2) * _size.x + std::clamp(cell.x, 1, _size.x - 2);
}

void Terrain::Begin(std::span<const int> sources, Field& field) {
    field.cost.resize(_open.size(), kFar);
    field.cameFrom.resize(_open.size());
    // Resets only what the last spread reached, so this must come before `reached` is overwritten.
    for (const int square : field.reached) field.cost[square] = kFar;
    field.reached.assign(sources.begin(), sources.end());
    for (const int source : sources) {
        field.cameFrom[source] = -1;
        Queue(source, field.cost[source] = 0);
    }
}

// Both aim between the next square and the one after: far enough to smooth the zigzag, near enough to keep off corners.

Vec2 Terrain::WayOut(const Field& field, int goal) const {
    // For a way 5, 6, 7, 8 from source 5, the loop ends with 6 and 7, and the answer lies midway
    // between them.
    int twoOn = goal, oneOn = goal;
    for (int square = goal; field.cameFrom[square] >= 0; square = field.cameFrom[square]) {
        twoOn = std::exchange(oneOn, square);
    }
    return (CenterOf(oneOn) + CenterOf(twoOn)) / 2.f;
}

// `start` must have been reached, as cameFrom means nothing elsewhere; WalkTo checks the cost
// first. At the source it stays put.
Vec2 Terrain::WayIn(const Field& field, int start) const {
    const auto after = [&](int square) { return field.cameFrom[square] >= 0 ? field.cameFrom[square] : square; };
    return (CenterOf(after(start)) + CenterOf(after(after(start)))) / 2.f;
}

} // namespace holdout::playtest

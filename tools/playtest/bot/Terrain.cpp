#include "playtest/bot/Terrain.h"

#include <queue>

#include "engine/nav/PathGrid.h"

namespace holdout::playtest {
namespace {

constexpr float kSquare = 0.5f;

} // namespace

Terrain::Terrain(Vec2i mapSize) : _size(mapSize * 2 + 2), _open(static_cast<std::size_t>(_size.x) * _size.y) {
    Survey();
}

void Terrain::Survey() {
    const PathGrid& grid = *Ref<PathGrid>(PathGrid::Active());
    std::vector<int> closed;
    for (int square = 0; square < std::ssize(_open); ++square) {
        const auto nearest = grid.NearestWalkable(CenterOf(square));
        _open[square] = static_cast<char>(nearest && Distance(nearest->point, CenterOf(square)) < kSquare / 4);
        if (!_open[square]) closed.push_back(square);
    }
    Spread(std::vector<char>(_open.size(), 1), closed, kFar, nullptr, _clearance);
}

int Terrain::SquareAt(Vec2 point) const {
    if (const auto nearest = Ref<PathGrid>(PathGrid::Active())->NearestWalkable(point)) {
        // The nearest point lies on the open square's very edge.
        point = nearest->point + Normalized(nearest->point - point) * (kSquare / 4);
    }
    const Vec2i cell = point / kSquare + Vec2(_size) / 2.f;
    return std::clamp(cell.y, 1, _size.y - 2) * _size.x + std::clamp(cell.x, 1, _size.x - 2);
}

Vec2 Terrain::CenterOf(int square) const {
    return (Vec2(Vec2i(square % _size.x, square / _size.x)) + 0.5f - Vec2(_size) / 2.f) * kSquare;
}

void Terrain::Spread(const std::vector<char>& open, std::span<const int> sources, float limit, const Effort& effort,
                     Field& field) const {
    field.cost.assign(open.size(), kFar);
    field.cameFrom.assign(open.size(), -1);
    field.reached.clear();
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    for (const int source : sources) frontier.emplace(field.cost[source] = 0, source);

    const auto isOpen = [&](int square) { return square >= 0 && square < std::ssize(open) && open[square]; };
    while (!frontier.empty()) {
        const auto [cost, square] = frontier.top();
        frontier.pop();
        if (cost > field.cost[square]) continue;
        field.reached.push_back(square);
        for (const int down : {-_size.x, 0, _size.x}) {
            for (const int across : {-1, 0, 1}) {
                const int next = square + down + across;
                const bool diagonal = down != 0 && across != 0;
                if (!isOpen(next) || field.cost[next] <= cost) continue;
                if (diagonal && !(isOpen(square + down) && isOpen(square + across))) continue;
                const float length = diagonal ? kSquare * std::numbers::sqrt2_v<float> : kSquare;
                const float total = cost + length * (effort ? effort(next) : 1);
                if (total >= field.cost[next] || total > limit) continue;
                field.cameFrom[next] = square;
                frontier.emplace(field.cost[next] = total, next);
            }
        }
    }
}

Vec2 Terrain::Waypoint(const Field& field, int goal) const {
    // Two squares on: far enough to smooth the zigzag, near enough to keep off the corners.
    int twoOn = goal, oneOn = goal;
    for (int square = goal; field.cameFrom[square] >= 0; square = field.cameFrom[square]) {
        twoOn = std::exchange(oneOn, square);
    }
    return (CenterOf(oneOn) + CenterOf(twoOn)) / 2.f;
}

} // namespace holdout::playtest

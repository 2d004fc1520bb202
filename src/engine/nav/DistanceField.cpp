/*
 * Runs Dijkstra's algorithm outwards from the goal, so that one computation gives each reached
 * node its next step. Seeds enter with a starting cost and no next node, which makes them the ends
 * of their ways. Areas that the first spread did not reach get a seed of their own and a second
 * spread.
 */
#include "engine/nav/DistanceField.h"

#include <functional>

namespace engine {
namespace {

constexpr int kStraightCost = 10, kDiagonalCost = 14;
/// A body hardly fits a passage one node wide, so nearly any detour is better.
constexpr int kNarrowCost = 100 * kStraightCost;
/// For each node's length between a face's node and the block's centre: enough to draw agents to the middle.
constexpr float kOffCenterCost = 3 * kStraightCost;
constexpr int kUnreached = std::numeric_limits<int>::max(), kNone = -1;

} // namespace

void DistanceField::Compute(const NodeMap& map, const Goal& goal) {
    _costs.assign(map.Count(), kUnreached);
    _next.assign(map.Count(), kNone);
    if (goal.block) {
        SeedFaces(map, *goal.block);
    } else {
        Offer(goal.node, 0, kNone);
    }
    Spread(map);
    // Must follow the first spread, since an open node without a cost is what marks a cut-off
    // area.
    SeedCutOffAreas(map, (goal.block ? map.Box(*goal.block) : map.Box(goal.node)).Center());
    Spread(map);
}

void DistanceField::Trace(int from, std::vector<int>& path) const {
    path.clear();
    // Steps cost more than 0, so costs fall along the chain and it cannot loop.
    for (int node = from; node != kNone; node = _next[node]) path.push_back(node);
}

void DistanceField::SeedFaces(const NodeMap& map, const NodeRange& block) {
    const Vec2 center = map.Box(block).Center();
    const auto seed = [&](Vec2i cell) {
        if (!map.IsOpen(cell)) return;
        const int node = map.NodeAt(cell);
        // A face node 3 node lengths from the centre starts at 90, as much as nine straight steps.
        Offer(node, RoundToInt(Distance(map.Box(node).Center(), center) / map.NodeSize() * kOffCenterCost), kNone);
    };
    // The maximum is exclusive, and the cells diagonal to the block's corners are left out.
    for (int x = block.min.x; x < block.max.x; ++x) {
        seed({x, block.min.y - 1});
        seed({x, block.max.y});
    }
    for (int y = block.min.y; y < block.max.y; ++y) {
        seed({block.min.x - 1, y});
        seed({block.max.x, y});
    }
}

void DistanceField::SeedCutOffAreas(const NodeMap& map, Vec2 goal) {
    const auto distance = [&](int node) { return Distance(map.Box(node).Center(), goal); };
    _nearestOfArea.assign(map.AreaCount(), kNone);
    for (int node = 0; node < map.Count(); ++node) {
        if (!map[node].open || _costs[node] != kUnreached) continue;
        int& nearest = _nearestOfArea[map[node].area];
        // On a tie the lower node index stays.
        if (nearest == kNone || distance(node) < distance(nearest)) nearest = node;
    }
    for (const int node : _nearestOfArea) {
        if (node != kNone) Offer(node, 0, kNone);
    }
}

void DistanceField::Spread(const NodeMap& map) {
    while (!_frontier.empty()) {
        std::ranges::pop_heap(_frontier, std::greater());
        const int cost = static_cast<int>(_frontier.back() >> 32), node = static_cast<int>(_frontier.back() & ~0u);
        _frontier.pop_back();
        // Offer never removes a dearer entry that it has beaten; such leftovers are skipped here.
        if (cost != _costs[node]) continue;

        // The way runs towards the goal, so this is paid for stepping into the narrow node: 1000 +
        // 10 for a straight step.
        const int onward = cost + (map[node].narrow ? kNarrowCost : 0);
        for (int way = 0; way < NodeMap::kWays; ++way) {
            if (!(map[node].exits >> way & 1)) continue;
            Offer(map.Neighbour(node, way), onward + (way < NodeMap::kStraightWays ? kStraightCost : kDiagonalCost),
                  node);
        }
    }
}

void DistanceField::Offer(int node, int cost, int next) {
    if (cost >= _costs[node]) return;
    _costs[node] = cost;
    _next[node] = next;
    // With the cost in the high half, comparing the numbers orders by cost first; std::greater
    // puts the cheapest on top.
    _frontier.push_back(static_cast<std::uint64_t>(cost) << 32 | static_cast<std::uint64_t>(node));
    std::ranges::push_heap(_frontier, std::greater());
}

} // namespace engine

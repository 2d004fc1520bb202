#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/nav/NodeMap.h"

namespace engine {

/// The shortest way from every open node to one goal. An area that is cut off leads to its node nearest the goal.
class DistanceField {
public:
    /// An open node or, when the destination is a block, every open node along its faces.
    struct Goal {
        int node = 0;
        std::optional<NodeRange> block;

        bool operator==(const Goal&) const = default;
    };

    void Compute(const NodeMap& map, const Goal& goal);
    /// Refills `path` with the nodes from the open node `from` to the end of its way, both included.
    void Trace(int from, std::vector<int>& path) const;

private:
    void SeedFaces(const NodeMap& map, const NodeRange& block);
    void SeedCutOffAreas(const NodeMap& map, Vec2 goal);
    void Spread(const NodeMap& map);
    /// Takes the way through `next` if it is the cheapest so far.
    void Offer(int node, int cost, int next);

    std::vector<int> _costs, _next;
    std::vector<std::uint64_t> _frontier; ///< A heap of cost, then node, in one number each.
    std::vector<int> _nearestOfArea;      ///< Scratch.
};

} // namespace engine

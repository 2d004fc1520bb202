#pragma once

#include <optional>
#include <vector>

#include "engine/nav/DistanceField.h"
#include "engine/scene/Object.h"

namespace engine {

/// The next straight stretch of a way.
struct Leg {
    enum class Kind {
        Direct,   ///< Nothing is in the way: follow the destination itself.
        Waypoint, ///< The way goes on from `end`.
        Last,     ///< `end` is as near as one gets.
    };
    /// Within this distance of `end`, the leg is done.
    static constexpr float kArrival = 0.12f;

    Kind kind = Kind::Direct;
    Vec2 end{0};
};

/// Turns ways along the nodes into straight legs. Keeps one distance field for each destination.
class Router {
public:
    explicit Router(const NodeMap& map) : _map(map) {}

    /// For when the map has changed.
    void Invalidate();
    /// `block` is the one that the destination stands in, if any.
    Leg NextLeg(Vec2 from, float radius, const Object& destination, const std::optional<NodeRange>& block);
    /// Between two points on connected open nodes.
    float PathLength(Vec2 from, int fromNode, Vec2 to, int toNode);

private:
    struct Route {
        Ref<const Object> destination;
        std::optional<DistanceField::Goal> goal; ///< What the field holds; nothing when it is out of date.
        DistanceField field;
    };

    const DistanceField& FieldFor(const Object& destination, const DistanceField::Goal& goal);
    /// An index into the path, from `first` on, of a node that is far along and in plain view; failing that, `first`.
    int FarthestInView(Vec2 from, float radius, int first) const;

    const NodeMap& _map;
    std::vector<Route> _routes;
    std::vector<int> _path; ///< Scratch.
};

} // namespace engine

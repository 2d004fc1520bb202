#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/Router.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where agents can walk: square nodes, centred on the object's position as it was at the last scan.
/// A shape covers the nodes that it reaches into; an edge that merely touches a node does not cover it.
class PathGrid final : public Component {
public:
    /// A node, valid until the next `Resize`, and its point closest to the one asked about.
    struct Nearest {
        int node = 0;
        Vec2 point{0};
    };

    /// The live grid enabled last, or null.
    static PathGrid* Active();

    /// A scan closes the nodes under live, solid colliders without a rigid body on objects of this tag.
    std::string obstacleTag;

    /// Makes it `width` by `depth` nodes, forgets every block and tag, and scans. There are no nodes before that.
    void Resize(int width, int depth, float nodeSize);
    /// Looks for the obstacles anew. Standing blocks stay.
    void Scan();

    /// Closes the nodes under the box at once. Blocking the same nodes twice counts once. Tags cost agents nothing.
    void Block(const Rect& box, std::optional<int> tag = {});
    /// Takes away the block that stands at the box's centre, whatever size the box has by now. Nodes under an
    /// obstacle or another block stay closed.
    void Unblock(const Rect& box, std::optional<int> tag = {});

    /// Nothing only when no node is walkable.
    std::optional<Nearest> NearestWalkable(Vec2 point) const;
    bool IsWalkable(int node) const;
    int Tag(int node) const;

    /// Both are walkable and connected. A look-up.
    bool PathExists(int fromNode, int toNode) const;
    /// The same, between the walkable nodes nearest to the points.
    bool PathExists(Vec2 from, Vec2 to) const;
    /// Searched at once. Infinity where no path exists.
    float PathLength(Vec2 from, Vec2 to) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PathAgent;

    Leg NextLeg(Vec2 from, float radius, const Object& destination);
    /// Of the blocks that hold the point at least `depth` inside, the one whose centre is nearest; else the end.
    std::vector<NodeRange>::const_iterator BlockAt(Vec2 point, float depth) const;
    void MarkObstacle(const Collider& collider);
    void SetTags(const NodeRange& range, std::optional<int> tag);
    void Refresh();

    NodeMap _map;
    mutable Router _router{_map};
    Vec2i _size{0};
    float _nodeSize = 1;
    std::vector<bool> _obstacles; ///< For each node.
    std::vector<int> _tags;       ///< For each node.
    std::vector<NodeRange> _blocks;
    int _version = 0; ///< Goes up with every change, so that agents plan anew.
    /// Keeps the agents out of step with each other, without drawing on the game's random numbers.
    std::minstd_rand _dice;
};

} // namespace engine

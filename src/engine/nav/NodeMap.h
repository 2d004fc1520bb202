#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The columns and rows from `min` up to, but without, `max`.
struct NodeRange {
    Vec2i min{0}, max{0};

    bool operator==(const NodeRange&) const = default;
};

/// The geometry of a path grid: which nodes are open, how they connect, and where a body fits between the others.
/// Nodes are numbered row by row from the lower left.
class NodeMap {
public:
    /// The ways out of a node: four straight ones, then four diagonal ones.
    static constexpr int kStraightWays = 4, kWays = 8;
    static inline const std::array<Vec2i, kWays> kOffsets{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

    struct Node {
        bool open = false;
        bool narrow = false;    ///< Closed in on two opposite sides.
        std::uint8_t exits = 0; ///< A bit for each way that leads to an open node without cutting a corner.
        int area = -1;          ///< Shared by the open nodes that are connected.
        Vec2 awayFromWalls{0};  ///< -1, 0 or 1 along each axis.
    };

    void Place(Vec2 center, Vec2i size, float nodeSize);
    /// Takes a flag for each node and works out all that follows from them.
    void SetClosed(const std::vector<bool>& closed);

    int Count() const { return _size.x * _size.y; }
    int AreaCount() const { return _areaCount; }
    float NodeSize() const { return _nodeSize; }
    const Node& operator[](int node) const { return _nodes[node]; }
    int Neighbour(int node, int way) const { return node + NodeAt(kOffsets[way]); }

    int NodeAt(Vec2i cell) const { return cell.y * _size.x + cell.x; }
    bool IsOpen(Vec2i cell) const { return Contains(cell) && _nodes[NodeAt(cell)].open; }
    Rect Box(const NodeRange& range) const;
    Rect Box(int node) const { return Box(NodeRange{CellOf(node), CellOf(node) + 1}); }
    /// The nodes that the box reaches into.
    NodeRange Covered(const Rect& box) const;
    template <class Visit>
    void ForEach(const NodeRange& range, Visit visit) const {
        for (int y = range.min.y; y < range.max.y; ++y) {
            for (int x = range.min.x; x < range.max.x; ++x) visit(NodeAt({x, y}));
        }
    }

    std::optional<int> NearestOpen(Vec2 point) const;
    /// The point of an open node where a body of that radius keeps clear of the walls, as far as the node allows.
    Vec2 StandingPoint(int node, float radius) const;
    /// Whether the straight way stays `radius` from every wall, or as far as its ends are where they are nearer.
    bool IsClear(Vec2 from, Vec2 to, float radius) const;
    bool TouchesWall(Vec2 center, float radius) const;

private:
    bool Contains(Vec2i cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    Vec2i CellOf(int node) const { return {node % _size.x, node / _size.x}; }
    void Connect(int node);
    void LabelAreas();
    void MergeWalls(std::vector<bool> closed);

    Vec2 _origin{0}; ///< The lower left corner.
    Vec2i _size{0};
    float _nodeSize = 1;
    std::vector<Node> _nodes;
    std::vector<Rect> _walls; ///< The closed nodes, as few rectangles.
    int _areaCount = 0;
};

} // namespace engine

/*
 * Turns one closed flag per node into exits, connected areas and merged wall rectangles. `Place`
 * sets the frame, and `SetClosed` then rebuilds the rest in a fixed order: links need every open
 * flag, and area labels need the links. Questions about nodes read `_nodes`, while clearance tests
 * read `_walls`. The map's outer edge counts as closed for links but is no wall to `IsClear`.
 */
#include "engine/nav/NodeMap.h"

#include <utility>

#include "engine/physics/Shape.h"

namespace engine {
namespace {

/// A box covers a node once it reaches this fraction of a node into it.
constexpr float kCoverDepth = 0.02f;
/// Bodies aim to pass a wall with this much room, and take a way that is this much too tight: they slide along.
constexpr float kLeeway = 0.05f;

Vec2i Clamped(Vec2 cell, Vec2i max) {
    return {std::clamp(TruncateToInt(cell.x), 0, max.x), std::clamp(TruncateToInt(cell.y), 0, max.y)};
}

bool Obstructs(const Rect& wall, Vec2 from, Vec2 to, float radius) {
    if (!SegmentTouches(from, to, wall.Grown(radius))) return false;
    if (SegmentTouches(from, to, wall)) return true;
    // A way that misses the wall comes nearest to it at one of its own ends or at a wall corner,
    // and no end is nearer than `room`, so testing corners is enough. With radius 0.5, one end 0.3
    // from the wall and the other farther off, only a corner nearer than 0.25 obstructs. Without
    // this cap a body close to a wall would find the ways along it blocked.
    const float room = std::min({radius, Distance(from, wall.ClosestPoint(from)), Distance(to, wall.ClosestPoint(to))});
    const std::array corners{wall.min, wall.max, Vec2(wall.min.x, wall.max.y), Vec2(wall.max.x, wall.min.y)};
    return std::ranges::any_of(corners,
                               [&](Vec2 corner) { return SegmentDistance(from, to, corner) < room - kLeeway; });
}

} // namespace

void NodeMap::Place(Vec2 center, Vec2i size, float nodeSize) {
    _size = size;
    _nodeSize = nodeSize;
    _origin = center - Vec2(size) * nodeSize / 2.f;
}

void NodeMap::SetClosed(const std::vector<bool>& closed) {
    _nodes.assign(closed.size(), {});
    for (int node = 0; node < Count(); ++node) _nodes[node].open = !closed[node];
    for (int node = 0; node < Count(); ++node) {
        if (_nodes[node].open) Connect(node);
    }
    LabelAreas();
    MergeWalls(closed);
}

Rect NodeMap::Box(const NodeRange& range) const {
    return {_origin + Vec2(range.min) * _nodeSize, _origin + Vec2(range.max) * _nodeSize};
}

// The offsets keep a graze from counting. A box from 2.99 to 5.01 nodes gives 3.01 and 5.99, cut
// to columns 3 up to but without 5; an end at 5.03 gives 6.01 and takes in column 5. `max` is
// exclusive, so it clamps to `_size`, not to the last cell.
NodeRange NodeMap::Covered(const Rect& box) const {
    return {Clamped((box.min - _origin) / _nodeSize + kCoverDepth, _size),
            Clamped((box.max - _origin) / _nodeSize + (1 - kCoverDepth), _size)};
}

std::optional<int> NodeMap::NearestOpen(Vec2 point) const {
    if (_areaCount == 0) return {};
    const Vec2i start = Clamped((point - _origin) / _nodeSize, _size - 1);
    if (IsOpen(start)) return NodeAt(start);

    // Among nodes whose edges are equally near, the nearer centre wins.
    std::optional<int> best;
    std::pair<float, float> least;
    const int rings = std::max(_size.x, _size.y);
    // Nodes in this ring are at least `ring - 1` nodes away, so the search ends once that exceeds
    // the best edge distance. Equality goes on, as a tie can still be won by the centre.
    for (int ring = 1; ring < rings && (!best || (ring - 1) * _nodeSize <= least.first); ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                const Vec2i cell = start + Vec2i(x, y);
                if (!IsOpen(cell)) continue;
                const Rect box = Box(NodeRange{cell, cell + 1});
                const std::pair distances{Distance(point, box.ClosestPoint(point)), Distance(point, box.Center())};
                if (best && distances >= least) continue;
                best = NodeAt(cell);
                least = distances;
            }
        }
    }
    return best;
}

Vec2 NodeMap::StandingPoint(int node, float radius) const {
    const float half = _nodeSize / 2;
    // Shifts only by what half a node lacks: at node size 1 and radius 0.6 that is 0.15. The upper
    // limit keeps the point within its node.
    return Box(node).Center() + _nodes[node].awayFromWalls * std::clamp(radius + kLeeway - half, 0.f, half);
}

bool NodeMap::IsClear(Vec2 from, Vec2 to, float radius) const {
    const Rect bounds = Rect{from, from}.Including(to).Grown(radius);
    return std::ranges::none_of(
        _walls, [&](const Rect& wall) { return Touch(bounds, wall) && Obstructs(wall, from, to, radius); });
}

bool NodeMap::TouchesWall(Vec2 center, float radius) const {
    return std::ranges::any_of(_walls,
                               [&](const Rect& wall) { return Distance(center, wall.ClosestPoint(center)) <= radius; });
}

void NodeMap::Connect(int node) {
    const Vec2i cell = CellOf(node);
    const auto open = [&](int x, int y) { return IsOpen(cell + Vec2i(x, y)); };
    Vec2i away{0};
    for (int way = 0; way < kWays; ++way) {
        const Vec2i offset = kOffsets[way];
        // A diagonal past a closed straight neighbour is neither an exit nor counted in `away`, so
        // a lone wall on the right gives (-1, 0).
        if (way >= kStraightWays && !(open(offset.x, 0) && open(0, offset.y))) continue;
        if (open(offset.x, offset.y)) {
            _nodes[node].exits |= 1 << way;
        } else {
            away -= offset;
        }
    }
    _nodes[node].awayFromWalls = Vec2(std::clamp(away.x, -1, 1), std::clamp(away.y, -1, 1));
    _nodes[node].narrow = (!open(1, 0) && !open(-1, 0)) || (!open(0, 1) && !open(0, -1));
}

void NodeMap::LabelAreas() {
    _areaCount = 0;
    std::vector<int> pending;
    for (int first = 0; first < Count(); ++first) {
        if (!_nodes[first].open || _nodes[first].area >= 0) continue;
        pending.push_back(first);
        while (!pending.empty()) {
            const int node = pending.back();
            pending.pop_back();
            // A node can be pushed repeatedly before it is popped; the repeat rewrites the same
            // number, since `_areaCount` rises only once the stack is empty.
            if (std::exchange(_nodes[node].area, _areaCount) >= 0) continue;
            // Straight exits suffice, as a diagonal one requires both straight neighbours to be
            // open.
            for (int way = 0; way < kStraightWays; ++way) {
                if (_nodes[node].exits >> way & 1) pending.push_back(Neighbour(node, way));
            }
        }
        ++_areaCount;
    }
}

// Grows each rectangle to the right, then by whole closed rows. Clearing its flags, in a copy of
// the caller's, keeps a node out of two walls.
void NodeMap::MergeWalls(std::vector<bool> closed) {
    _walls.clear();
    for (int first = 0; first < Count(); ++first) {
        if (!closed[first]) continue;
        NodeRange wall{CellOf(first), CellOf(first) + 1};
        while (wall.max.x < _size.x && closed[NodeAt({wall.max.x, wall.min.y})]) ++wall.max.x;
        const auto isClosedRow = [&](int y) {
            const auto row = closed.begin() + NodeAt({0, y});
            return std::all_of(row + wall.min.x, row + wall.max.x, [](bool flag) { return flag; });
        };
        while (wall.max.y < _size.y && isClosedRow(wall.max.y)) ++wall.max.y;
        ForEach(wall, [&](int node) { closed[node] = false; });
        _walls.push_back(Box(wall));
    }
}

} // namespace engine

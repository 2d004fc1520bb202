/*
 * Keeps the sources of closed nodes, scanned obstacles and standing blocks, and derives the
 * walkable map from them. Each change to either ends in `Refresh`, which rebuilds the map, drops
 * the router's stored fields and raises `_version`, by which agents notice that their leg is out
 * of date. Queries about points first move to the nearest open node, then use the map's areas or
 * the router. Tags are kept apart and do not affect walking.
 */
#include "engine/nav/PathGrid.h"

#include "engine/core/Immortal.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

/// An obstacle covers a node once it reaches into this middle part of it.
constexpr float kNodeCore = 0.96f;

struct LiveGrids : std::vector<PathGrid*> {};

} // namespace

// Grids are listed in the order of enabling, so when the last one is disabled the one enabled
// before it takes over.
PathGrid* PathGrid::Active() {
    const auto& grids = Immortal<LiveGrids>();
    return grids.empty() ? nullptr : grids.back();
}

void PathGrid::OnEnable() { Immortal<LiveGrids>().push_back(this); }

void PathGrid::OnDisable() { std::erase(Immortal<LiveGrids>(), this); }

void PathGrid::Resize(int width, int depth, float nodeSize) {
    // A node size of zero or less gives a grid without nodes, as does a negative width or depth.
    _size = nodeSize > 0 ? Vec2i(std::max(width, 0), std::max(depth, 0)) : Vec2i(0);
    _nodeSize = nodeSize;
    _tags.assign(static_cast<std::size_t>(_size.x) * _size.y, 0);
    // Blocks are ranges of nodes in the old size and could index past the end of the new one, so
    // they go before `Scan` applies them.
    _blocks.clear();
    Scan();
}

void PathGrid::Scan() {
    // Comes first because `Count` depends on it. Blocks are held as node ranges, so they move
    // along if the object has moved since the last scan.
    _map.Place(GetObject().Position(), _size, _nodeSize);
    _obstacles.assign(_map.Count(), false);
    std::vector<Object*> tagged;
    Object::FindAllWithTag(obstacleTag, tagged);
    for (const Object* object : tagged) {
        for (const auto& component : object->Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            // `Body` returns only a live body, so a collider whose body is switched off counts as
            // an obstacle.
            if (collider && collider->IsLive() && !collider->isTrigger && !collider->Body()) MarkObstacle(*collider);
        }
    }
    Refresh();
}

void PathGrid::Block(const Rect& box, std::optional<int> tag) {
    const NodeRange range = _map.Covered(box);
    SetTags(range, tag);
    // One entry for each range lets a single `Unblock` undo repeated blocking. The tag has been
    // written by now, even for a repeat.
    if (std::ranges::find(_blocks, range) != _blocks.end()) return;
    _blocks.push_back(range);
    Refresh();
}

void PathGrid::Unblock(const Rect& box, std::optional<int> tag) {
    const NodeRange range = _map.Covered(box);
    SetTags(range, tag);
    const auto block = BlockAt(_map.Box(range).Center(), 0);
    if (block == _blocks.end()) return;
    _blocks.erase(block);
    Refresh();
}

std::optional<PathGrid::Nearest> PathGrid::NearestWalkable(Vec2 point) const {
    const std::optional<int> node = _map.NearestOpen(point);
    if (!node) return {};
    return Nearest{*node, _map.Box(*node).ClosestPoint(point)};
}

bool PathGrid::IsWalkable(int node) const { return node >= 0 && node < _map.Count() && _map[node].open; }

int PathGrid::Tag(int node) const { return _tags.at(node); }

bool PathGrid::PathExists(int fromNode, int toNode) const {
    return IsWalkable(fromNode) && IsWalkable(toNode) && _map[fromNode].area == _map[toNode].area;
}

bool PathGrid::PathExists(Vec2 from, Vec2 to) const {
    const std::optional<int> start = _map.NearestOpen(from), end = _map.NearestOpen(to);
    return start && end && PathExists(*start, *end);
}

// Measures between the points moved onto open nodes, so a stretch from inside a wall to its
// nearest open node is not counted. `PathExists` has shown that both nodes exist before `value` is
// called.
float PathGrid::PathLength(Vec2 from, Vec2 to) const {
    if (!PathExists(from, to)) return std::numeric_limits<float>::infinity();
    const Nearest start = NearestWalkable(from).value(), end = NearestWalkable(to).value();
    return _router.PathLength(start.point, start.node, end.point, end.node);
}

Leg PathGrid::NextLeg(Vec2 from, float radius, const Object& destination) {
    // Someone who leans on a wall can be just inside its nodes, and is not to be sought at its other faces.
    const auto block = BlockAt(destination.Position(), _nodeSize / 2);
    return _router.NextLeg(from, radius, destination, block == _blocks.end() ? std::nullopt : std::optional(*block));
}

std::vector<NodeRange>::const_iterator PathGrid::BlockAt(Vec2 point, float depth) const {
    const auto distance = [&](const NodeRange& block) { return Distance(_map.Box(block).Center(), point); };
    auto nearest = _blocks.end();
    // On equal distances the block placed first wins, as the comparison is strict.
    for (auto block = _blocks.begin(); block != _blocks.end(); ++block) {
        if (!_map.Box(*block).Grown(-depth).Contains(point)) continue;
        if (nearest == _blocks.end() || distance(*block) < distance(*nearest)) nearest = block;
    }
    return nearest;
}

// The bounds of a tilted box take in nodes that the box itself misses, so each candidate is tested
// against the shape. For a node of size 1 the core runs from 0.02 to 0.98, the same margin that
// `Covered` leaves.
void PathGrid::MarkObstacle(const Collider& collider) {
    const Shape shape = collider.WorldShape();
    _map.ForEach(_map.Covered(shape.Bounds()), [&](int node) {
        const Shape core{.center = _map.Box(node).Center(), .half = Vec2(_nodeSize * kNodeCore / 2)};
        if (shape.Overlaps(core)) _obstacles[node] = true;
    });
}

void PathGrid::SetTags(const NodeRange& range, std::optional<int> tag) {
    if (tag) _map.ForEach(range, [&](int node) { _tags[node] = *tag; });
}

void PathGrid::Refresh() {
    // Works on a copy so that `_obstacles` stays as scanned, and a node under both an obstacle and
    // a removed block remains closed.
    std::vector<bool> closed = _obstacles;
    for (const NodeRange& block : _blocks) _map.ForEach(block, [&](int node) { closed[node] = true; });
    _map.SetClosed(closed);
    _router.Invalidate();
    ++_version;
}

} // namespace engine

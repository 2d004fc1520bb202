/*
 * Plans legs by tracing a distance field into a list of nodes and cutting straight to a far one in
 * view. Fields are kept for each destination and recomputed when the goal differs or `Invalidate`
 * has cleared it. `NextLeg` and `PathLength` share `_path`, so each trace overwrites the last.
 */
#include "engine/nav/Router.h"

namespace engine {

void Router::Invalidate() {
    for (Route& route : _routes) route.goal.reset();
}

Leg Router::NextLeg(Vec2 from, float radius, const Object& destination, const std::optional<NodeRange>& block) {
    const Vec2 to = destination.Position();
    if (_map.IsClear(from, to, radius)) return {};
    const std::optional<int> start = _map.NearestOpen(from);
    if (!start) return {Leg::Kind::Last, from};

    // A start was found, so some node is open and this search finds one too.
    const int goal = _map.NearestOpen(to).value();
    if (!block && *start == goal) return {};
    FieldFor(destination, {goal, block}).Trace(*start, _path);

    const int last = static_cast<int>(_path.size()) - 1;
    // Skips points already reached: a waypoint within `kArrival` would make the agent plan again
    // at every step. The last node is kept, as it ends the way.
    int first = std::min(1, last);
    while (first < last && Distance(from, _map.StandingPoint(_path[first], radius)) <= Leg::kArrival) ++first;
    const int chosen = FarthestInView(from, radius, first);
    return {chosen == last ? Leg::Kind::Last : Leg::Kind::Waypoint, _map.StandingPoint(_path[chosen], radius)};
}

// `from` moves from corner to corner until `to` is in view, and the final stretch is added at the
// end. After corner 4 the search resumes at entry 5, so it advances even when nothing is in view.
float Router::PathLength(Vec2 from, int fromNode, Vec2 to, int toNode) {
    DistanceField field;
    field.Compute(_map, {toNode});
    field.Trace(fromNode, _path);

    float length = 0;
    for (int next = 0; next < static_cast<int>(_path.size()) && !_map.IsClear(from, to, 0); ++next) {
        next = FarthestInView(from, 0, next);
        const Vec2 corner = _map.StandingPoint(_path[next], 0);
        length += Distance(from, corner);
        from = corner;
    }
    return length + Distance(from, to);
}

const DistanceField& Router::FieldFor(const Object& destination, const DistanceField::Goal& goal) {
    const auto find = [&](const Object* object) {
        return std::ranges::find(_routes, object, [](const Route& route) { return route.destination.Get(); });
    };
    auto route = find(&destination);
    // Reuses a slot whose destination reads null before the list grows.
    if (route == _routes.end()) route = find(nullptr);
    if (route == _routes.end()) route = _routes.emplace(_routes.end());

    route->destination = &destination;
    if (route->goal != goal) {
        route->goal = goal;
        route->field.Compute(_map, goal);
    }
    return route->field;
}

// Bisection may miss a farther node that shows between two walls, but whichever it finds is progress.
int Router::FarthestInView(Vec2 from, float radius, int first) const {
    // `first` is taken as seen without a test, and the end of the path as hidden. With nine nodes
    // and `first` 1, the tests fall on 5, then 7 or 3.
    int seen = first, hidden = static_cast<int>(_path.size());
    while (hidden - seen > 1) {
        const int middle = (seen + hidden) / 2;
        (_map.IsClear(from, _map.StandingPoint(_path[middle], radius), radius) ? seen : hidden) = middle;
    }
    return seen;
}

} // namespace engine

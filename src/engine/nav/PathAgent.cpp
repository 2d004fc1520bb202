#include "engine/nav/PathAgent.h"

#include "engine/core/Time.h"
#include "engine/nav/PathGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

/// A leg is planned anew after between this many steps and twice as many.
constexpr int kPlanSteps = 8;
/// The fraction of the way to the wanted velocity that is made in a step; it rounds starts and turns.
constexpr float kAgility = 0.4f;
/// An agent that makes less than this fraction of its speed is held up.
constexpr float kStalledPace = 0.2f;
constexpr float kSqueezedGirth = 0.7f;
constexpr float kElbowDegrees = 80, kSidestepDegrees = 15;
constexpr float kElbowReach = 3; ///< Radii from a wall.

} // namespace

void PathAgent::OnFirstFrame() {
    _body = GetObject().Get<RigidBody>();
    _collider = GetObject().Get<CircleCollider>();
}

void PathAgent::OnPhysicsStep() {
    if (!canMove || !_body) return Rest();
    const Vec2 wanted = destination ? WantedVelocity(_body->Position()) : Vec2(0);
    _velocity = wanted == Vec2(0) ? wanted : Lerp(_velocity, wanted, kAgility);
    _body->Drive(Push());
}

void PathAgent::Rest() {
    _velocity = Vec2(0);
    _stepsToPlan = 0;
    _elbow = 0;
    if (_body) _body->girth = 1;
}

Vec2 PathAgent::WantedVelocity(Vec2 position) {
    if (PathGrid* grid = PathGrid::Active(); !grid) {
        _leg = {};
    } else if (NeedsPlan(*grid, position)) {
        Plan(*grid, position);
    }

    const Vec2 target = destination->Position();
    const float remaining = Distance(position, target) - stoppingDistance;
    if (remaining <= 0 || maxSpeed <= 0) return Vec2(0);
    if (_leg.kind == Leg::Kind::Last && Distance(position, _leg.end) <= Leg::kArrival) return Vec2(0);
    const Vec2 heading = Normalized((_leg.kind == Leg::Kind::Direct ? target : _leg.end) - position);
    return heading * std::min(maxSpeed, remaining / Time::kPhysicsStep);
}

bool PathAgent::NeedsPlan(const PathGrid& grid, Vec2 position) {
    return --_stepsToPlan <= 0 || _plannedVersion != grid._version || _plannedFor != destination->GetHandle() ||
           (_leg.kind == Leg::Kind::Waypoint && Distance(position, _leg.end) <= Leg::kArrival);
}

void PathAgent::Plan(PathGrid& grid, Vec2 position) {
    const auto roll = [&](unsigned sides) { return static_cast<int>(grid._dice() % sides); };
    const float radius = _collider ? _collider->WorldShape().radius : 0;
    // Two who push head-on for one waypoint, or a crowd in an arch across a gap, would stand for ever. So whoever is
    // held up aims close past the corners and, near a wall, by turns elbows sideways and makes itself thin. In the
    // open it only edges sideways, which is enough to break up a queue that stands in one exact line.
    const bool stalled = IsStalled();
    _leg = grid.NextLeg(position, stalled ? 0 : radius, *destination);
    const bool wedged = stalled && grid._map.TouchesWall(position, kElbowReach * radius);
    _elbow = stalled ? static_cast<float>(roll(3) - 1) * (wedged ? kElbowDegrees : kSidestepDegrees) : 0;
    _body->girth = wedged && roll(2) == 0 ? kSqueezedGirth : 1;
    _plannedFor = destination->GetHandle();
    _plannedVersion = grid._version;
    _stepsToPlan = kPlanSteps + roll(kPlanSteps);
}

Vec2 PathAgent::Push() const { return _elbow == 0 ? _velocity : Rotated(_velocity, _elbow); }

bool PathAgent::IsStalled() const {
    const Vec2 meant = Push() * Time::kPhysicsStep;
    return _leg.kind != Leg::Kind::Last && Dot(_body->Travel(), meant) < kStalledPace * Dot(meant, meant);
}

} // namespace engine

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

} // namespace

void PathAgent::OnFirstFrame() {
    _body = GetObject().Get<RigidBody>();
    _collider = GetObject().Get<CircleCollider>();
}

void PathAgent::OnDisable() {
    _velocity = Vec2(0);
    _stepsToPlan = 0;
}

void PathAgent::OnPhysicsStep() {
    if (!canMove || !_body) {
        _velocity = Vec2(0);
        _stepsToPlan = 0;
        return;
    }
    const Vec2 wanted = destination ? WantedVelocity(_body->Position()) : Vec2(0);
    _velocity = wanted == Vec2(0) ? wanted : Lerp(_velocity, wanted, kAgility);
    _body->Drive(_velocity);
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
    _leg = grid.NextLeg(position, _collider ? _collider->WorldShape().radius : 0, *destination);
    _plannedFor = destination->GetHandle();
    _plannedVersion = grid._version;
    grid._plans = (grid._plans + 1) % kPlanSteps;
    _stepsToPlan = kPlanSteps + grid._plans;
}

} // namespace engine

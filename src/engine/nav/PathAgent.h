#pragma once

#include "engine/core/Math.h"
#include "engine/nav/Router.h"
#include "engine/scene/Object.h"

namespace engine {

class PathGrid;
class RigidBody;

/// Walks its object's `RigidBody` to a destination over the active `PathGrid`, as wide as its `CircleCollider`.
/// A destination inside a block is approached at the nearest face that the agent can reach; with no way there, it
/// goes as near as it can. Without a grid it walks straight.
class PathAgent final : public Component {
public:
    /// While false it stands its ground, but for what the game does to the body: `MovePosition` has its effect,
    /// and an impulse or a set velocity lasts until the game sets the velocity to zero.
    bool canMove = true;
    float maxSpeed = 1;            ///< Units per second.
    float stoppingDistance = 0.2f; ///< From centre to centre.
    Ref<Object> destination;       ///< Null to stand.

    /// How it means to walk, whatever the crowd does to it. Zero while it stands or may not move.
    Vec2 Velocity() const { return canMove ? _velocity : Vec2(0); }

    void OnFirstFrame() override;
    void OnDisable() override { Rest(); }
    void OnPhysicsStep() override;

private:
    void Rest();
    Vec2 WantedVelocity(Vec2 position);
    bool NeedsPlan(const PathGrid& grid, Vec2 position);
    void Plan(PathGrid& grid, Vec2 position);
    bool IsStalled() const;
    /// The velocity, turned aside while it elbows.
    Vec2 Push() const;

    Ref<RigidBody> _body;
    Ref<Collider> _collider;
    Vec2 _velocity{0};
    float _elbow = 0; ///< Degrees by which it pushes aside while it is held up.

    Leg _leg;
    Handle _plannedFor; ///< The destination that the leg leads to.
    int _plannedVersion = 0, _stepsToPlan = 0;
};

} // namespace engine

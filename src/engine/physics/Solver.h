#pragma once

#include <span>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

/// Moves the bodies and keeps solid colliders apart, by mirroring them into Box2D. Triggers never enter it, and it
/// calls no game code, so anything may be removed at any time.
class Solver {
public:
    static constexpr int kVelocityIterations = 8, kPositionIterations = 3;

    Solver() { _world.SetAllowSleeping(false); }

    void Step(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders);
    void Remove(RigidBody& body);
    void Remove(Collider& collider);

private:
    void Mirror(RigidBody& body);
    void Mirror(Collider& collider);
    static void Launch(RigidBody& body);
    void Evict(const Collider& intruder, std::span<Collider* const> colliders);

    b2World _world{b2Vec2(0, 0)};
    std::vector<const Collider*> _changedScenery; ///< Solids without a body that are new or different this step.
    std::vector<Shape> _scenery;                  ///< Scratch.
};

} // namespace engine

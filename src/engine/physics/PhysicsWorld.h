#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/physics/RayTargets.h"
#include "engine/physics/Solver.h"
#include "engine/physics/Triggers.h"

namespace engine {

/// The state behind the physics components. Private to this folder.
struct PhysicsWorld {
    static PhysicsWorld& Get() { return Immortal<PhysicsWorld>(); }

    /// The live ones, in the order enabled, which is what makes a run repeat.
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> colliders;
    std::uint64_t stays = 0; ///< How many colliders were ever enabled.

    Solver solver;
    Triggers triggers;
    RayTargets rayTargets;
};

} // namespace engine

/*
 * Thin free functions over the one PhysicsWorld, which fix the order in which its solver, ray
 * cache and triggers run.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {

bool RayHitsTag(Vec2 from, Vec2 to, std::string_view tag) {
    PhysicsWorld& world = PhysicsWorld::Get();
    return world.rayTargets.Hit(from, to, tag, world.colliders);
}

void BeginStep() { Interpolate(1); }

void Step() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.solver.Step(world.bodies, world.colliders);
    // The solver has just moved the bodies, so shapes gathered earlier are stale before any
    // trigger callback casts a ray.
    world.rayTargets.Forget();
    world.triggers.Detect(world.colliders);
    world.triggers.Deliver();
}

void Interpolate(float fraction) {
    PhysicsWorld& world = PhysicsWorld::Get();
    for (RigidBody* body : world.bodies) body->Show(Clamp01(fraction));
    world.rayTargets.Forget();
}

} // namespace engine::Physics

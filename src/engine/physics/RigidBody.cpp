/*
 * Keeps a body's physical place apart from the place where its object is displayed. _shown
 * remembers where the object was last put, so any other object position counts as a teleport,
 * which resets the travel and the pending move. The solver takes the step's velocity, then writes
 * the new place and calls Show.
 */
#include "engine/physics/RigidBody.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {

Vec2 RigidBody::Position() const {
    const Vec2 place = GetObject().Position();
    return IsLive() && place == _shown ? _position : place;
}

void RigidBody::MovePosition(Vec2 world) {
    if (!IsLive()) return;
    FollowTeleport();
    _moveTarget = world;
}

void RigidBody::Show(float fraction) {
    FollowTeleport();
    // With _previous at 0, _position at 10 and a fraction of 0.25, the object goes to 10 - 10 *
    // 0.75 = 2.5.
    const Vec2 place = _position - Travel() * (1 - fraction);
    if (place == _shown) return;
    GetObject().SetPosition(place);
    // Read back, so that it equals what the object reports; a mismatch would count as a teleport.
    _shown = GetObject().Position();
}

void RigidBody::OnCreate() {
    for (const auto& component : GetObject().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->_body = this;
    }
}

void RigidBody::OnEnable() {
    Teleport(GetObject().Position());
    PhysicsWorld::Get().bodies.push_back(this);
}

void RigidBody::OnDisable() {
    _velocity = _drive = Vec2(0);
    PhysicsWorld& world = PhysicsWorld::Get();
    std::erase(world.bodies, this);
    world.solver.Remove(*this);
}

void RigidBody::FollowTeleport() {
    if (const Vec2 place = GetObject().Position(); place != _shown) Teleport(place);
}

void RigidBody::Teleport(Vec2 world) {
    _position = _previous = _shown = world;
    _moveTarget.reset();
}

Vec2 RigidBody::TakeStepVelocity() {
    _velocity /= 1 + drag * Time::kPhysicsStep;
    const Vec2 own = _velocity + std::exchange(_drive, Vec2(0));
    const std::optional<Vec2> target = std::exchange(_moveTarget, std::nullopt);
    // Covers the whole distance in one step. Both one-step requests are used up, whichever wins.
    return target ? (*target - _position) / Time::kPhysicsStep : own;
}

} // namespace engine

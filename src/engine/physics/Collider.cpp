/*
 * Derives world shapes from the object's matrix on demand, and keeps the physics world's list of
 * live colliders up to date. The subclasses supply an outline around the origin, which
 * `WorldShape` moves to the offset. Enabling adds the collider under a fresh stay number;
 * disabling resets that to zero and removes it from list and solver.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {

Shape Collider::WorldShape() const {
    const Affine& matrix = GetObject().WorldMatrix();
    return Outline(matrix).At(matrix.Point(offset));
}

bool Collider::IsTouching(const Collider& other) const {
    return IsLive() && other.IsLive() && WorldShape().Overlaps(other.WorldShape());
}

void Collider::Overlaps(std::vector<Collider*>& found) const {
    found.clear();
    const Shape shape = WorldShape();
    for (Collider* other : PhysicsWorld::Get().colliders) {
        if (other != this && other->WorldShape().Overlaps(shape)) found.push_back(other);
    }
}

// The pointer is looked up at creation, but whether the body is live is checked at each call.
RigidBody* Collider::Body() const { return _body && _body->IsLive() ? _body : nullptr; }

void Collider::OnCreate() { _body = GetObject().Get<RigidBody>(); }

void Collider::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Get();
    _stay = ++world.stays;
    world.colliders.push_back(this);
    world.rayTargets.Forget(*this);
}

void Collider::OnDisable() {
    PhysicsWorld& world = PhysicsWorld::Get();
    _stay = 0;
    std::erase(world.colliders, this);
    world.rayTargets.Forget(*this);
    world.solver.Remove(*this);
}

Shape CircleCollider::Outline(const Affine& matrix) const {
    // Radius 0.5 under a scale of 2 by 3 gives 1.5.
    return {.radius = std::abs(_radius) * std::sqrt(std::max(Dot(matrix.x, matrix.x), Dot(matrix.y, matrix.y)))};
}

Shape BoxCollider::Outline(const Affine& matrix) const {
    const float scaleX = Length(matrix.x);
    // A width scaled to zero has no direction, so the x axis stands in and avoids a division by
    // zero.
    const Vec2 axis = scaleX > 0 ? matrix.x / scaleX : Vec2(1, 0);
    // A mirrored box is the same box, and must compare equal.
    return {.half = Vec2(std::abs(_size.x) * scaleX, std::abs(_size.y) * Length(matrix.y)) / 2.f,
            .axis = axis.x < 0 ? -axis : axis};
}

} // namespace engine

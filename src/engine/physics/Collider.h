#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class b2Fixture;

namespace engine {

class RigidBody;

/// A shape in the physics world, there while the component is live. It follows its object's position, rotation and
/// scale, and moves with a `RigidBody` on the same object. Set the public fields in the template.
///
/// Trigger callbacks go to the live components of both objects, after the step and in the order of impact; one of
/// the two needs a rigid body. Once either side is switched off nothing more is reported, not even the exit, and a
/// trigger enabled over a body reports a fresh enter.
///
/// A solid collider without a body that appears or grows over a body moves it to the nearest free place.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0};
    /// Two colliders meet when each one's category is in the other's mask. Queries look at neither.
    std::uint16_t category = 1, mask = 0xffff;

    /// These follow the object as it is now, live or not.
    Shape WorldShape() const;
    Rect Bounds() const { return WorldShape().Bounds(); }
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 world) const { return WorldShape().ClosestPoint(world); }

    /// Both are live and they overlap.
    bool IsTouching(const Collider& other) const;
    /// Refills `found` with the other live colliders that overlap this one, triggers included.
    void Overlaps(std::vector<Collider*>& found) const;

    bool Meets(const Collider& other) const { return (category & other.mask) && (other.category & mask); }
    /// The live rigid body that it moves with, or null.
    RigidBody* Body() const;
    /// Different for every stay of every collider in the world; zero while it is not live.
    std::uint64_t Stay() const { return _stay; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigidBody;
    friend class Solver;

    /// Around the origin, turned and scaled by the matrix.
    virtual Shape Outline(const Affine& matrix) const = 0;

    RigidBody* _body = nullptr; ///< On the same object, so it lasts as long as this does.
    std::uint64_t _stay = 0;
    b2Fixture* _fixture = nullptr; ///< Only for a solid one, from the first step of its stay.
    Shape _fixtureShape;           ///< Relative to the body, or to the world without one.
};

/// Stays round under an uneven scale, of which the larger side counts.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : _radius(radius) {}

    /// Before scale.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    Shape Outline(const Affine& matrix) const override;

    float _radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(1)) : _size(size) {}

    /// Before scale.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

private:
    Shape Outline(const Affine& matrix) const override;

    Vec2 _size;
};

} // namespace engine

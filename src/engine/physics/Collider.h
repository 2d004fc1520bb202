#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A shape in the physics world, there while the component is live. It follows its object's position, rotation and
/// scale, and moves with a `RigidBody` on the same object. Set the public fields in the template.
///
/// Trigger callbacks go to the live components of both objects, after the step, unless either side was switched
/// off meanwhile; one of the two needs a rigid body. A trigger enabled over a body reports a fresh enter.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    Vec2 offset{0};
    /// Two colliders meet when each one's category is in the other's mask. Queries look at neither.
    std::uint16_t category = 1, mask = 0xffff;

    /// These follow the object as it is now, live or not.
    Rect Bounds() const;
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 world) const;

    bool IsTouching(const Collider& other) const;
    /// Refills `found` with the other live colliders that overlap this one, triggers included.
    void Overlaps(std::vector<Collider*>& found) const;

    void OnEnable() override;
    void OnDisable() override;

    struct Impl;

protected:
    Collider();

    std::unique_ptr<Impl> _impl;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : _radius(radius) {}

    /// Before scale.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(1)) : _size(size) {}

    /// Before scale.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    Vec2 _size;
};

} // namespace engine

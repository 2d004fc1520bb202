#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lets the physics move its object, without gravity and without turning it; disable it to stop the simulation.
/// Between steps the object is shown interpolated. Setting the object's position teleports the body, and nothing
/// tunnels at bullet speed.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1; ///< Set in the template.
    float drag = 0; ///< Fraction of the velocity lost per second.

    /// Where the last step left it, ahead of the interpolated object.
    Vec2 Position() const;
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void AddImpulse(Vec2 impulse);
    /// Travels there during the next step, as far as solid colliders let it, and then has its old velocity again.
    void MovePosition(Vec2 world);

    void OnEnable() override;
    void OnDisable() override;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace engine

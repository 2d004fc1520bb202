#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

/// Lets the physics move its object, without gravity and without turning it; disable it to stop the simulation.
/// Between steps the object is shown interpolated. Setting the object's position teleports the body, and nothing
/// tunnels at bullet speed.
///
/// The velocity belongs to the game: a collision stops or shoves a body but leaves it no momentum, so nothing
/// drifts. Switching the body off zeroes it.
class RigidBody final : public Component {
public:
    float mass = 1; ///< Decides who gives way in a crowd.
    float drag = 0; ///< Fraction of the velocity lost per second.
    /// The fraction of its circles' radius that solids bump against. Triggers and queries see all of it.
    float girth = 1;

    /// Where the last step left it, ahead of the interpolated object.
    Vec2 Position() const;
    /// How far the last step moved it.
    Vec2 Travel() const { return _position - _previous; }

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void AddImpulse(Vec2 impulse) { _velocity += impulse / Mass(); }
    /// Travels there during the next step, as far as solid colliders let it, and then has its old velocity again.
    void MovePosition(Vec2 world);
    /// Has that velocity for the next step only, and none afterwards. `MovePosition` goes first.
    void Drive(Vec2 velocity) {
        _velocity = Vec2(0);
        _drive = velocity;
    }

    /// Puts the object that fraction of the way along the last step, unless the game has moved it since.
    void Show(float fraction);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Solver;

    float Mass() const { return mass > 0 ? mass : 1; }
    void FollowTeleport();
    void Teleport(Vec2 world);
    /// The velocity for the coming step; uses up what was asked for that step alone.
    Vec2 TakeStepVelocity();

    Vec2 _position{0}, _previous{0};
    Vec2 _shown{0}; ///< Where the object was last put: anywhere else, the game has moved it.
    Vec2 _velocity{0}, _drive{0};
    std::optional<Vec2> _moveTarget;
    b2Body* _solved = nullptr; ///< From the first step after it was enabled, by when it has been placed.
};

} // namespace engine

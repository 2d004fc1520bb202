#pragma once

#include "battle/units/ZombieBase.h"

namespace holdout {

/// The thrower: keeps its distance from the character and lobs flasks of poison.
class DCZombie final : public ZombieBase {
public:
    float throwTriggerDistance = 6;
    float throwCooldown = 5; ///< Seconds.

    void OnDespawn() override;

private:
    bool IgnoreKnockback() const override { return _isThrowing; }
    void AutoAttack() override;
    Routine Throw(Vec2 target);

    bool _isThrowing = false;
    bool _isStandingOff = false; ///< It has stopped itself within reach of the character.
    double _lastThrowTime = kLongAgo;
};

} // namespace holdout

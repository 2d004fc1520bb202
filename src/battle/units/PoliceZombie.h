#pragma once

#include "battle/units/ZombieBase.h"

namespace holdout {

/// The charger: winds up, then rushes at the spot where the character stood.
class PoliceZombie final : public ZombieBase {
public:
    float chargeForce = 0.001f; ///< The impulse: speed times mass.
    float chargeStopDrag = 0.001f;
    float chargeMaxDuration = 0.4f; ///< Seconds, as are the cool-down and the stun.
    float chargeTriggerDistance = 5;
    float chargeCooldown = 1;
    float chargePostStun = 0.2f;

    void OnDespawn() override;

private:
    bool IgnoreKnockback() const override { return _isCharging; }
    void AutoAttack() override;
    Routine Charge(Vec2 target);
    void BeginRush();
    /// Hurts the character on contact. True when the rush is over.
    bool UpdateRush();
    void EndRush();

    bool _isCharging = false, _hasHitDuringCharge = false;
    double _chargeStartTime = kLongAgo, _lastChargeTime = kLongAgo;
    Vec2 _chargeTargetPos{0};
    std::optional<float> _dragBeforeRush;
};

} // namespace holdout

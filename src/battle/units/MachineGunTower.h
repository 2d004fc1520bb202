#pragma once

#include "battle/units/Interfaces.h"
#include "battle/units/TurretTowerBase.h"

namespace holdout {

/// Turns to the nearest zombie that it can see and fires the same bullets as the guns.
class MachineGunTower final : public TurretTowerBase {
public:
    Ref<Object> _tower; ///< The part that turns; drawn pointing up.
    Ref<Object> _bulletSpawnPoint;
    float _bulletSpeed = 20;
    float _accuracy = 10;
    int _penetration = 1;
    float _aimRotateDuration = 0.15f;

    Object* FindNearestEnemyInRange();

    void OnPhysicsStep() override;

private:
    Vec2 PivotPosition() const;
    void AimAt(Vec2 target);
    void TryShoot(Vec2 target);
    void PlayShootAnimation(float interval);

    double _lastShootTime = kLongAgo;
    Ref<Object> _currentTarget;
    Tween _aimTween;
    std::vector<Object*> _enemies; ///< Scratch.
};

} // namespace holdout

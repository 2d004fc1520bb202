#pragma once

#include "battle/units/Interfaces.h"
#include "battle/units/TowerBase.h"

namespace holdout {

/// Hurts every zombie that stands on it.
class TrapTowerBase : public TowerBase {
public:
    void UpdateValue() override;

    void OnPhysicsStep() override;

private:
    /// False for anything but a zombie.
    bool Strike(Object& object) const;

    float _damage = 0;
    float _fireRate = 0; ///< Attacks per second.
    double _lastAttackTime = kLongAgo;
    std::vector<Collider*> _overlapResults; ///< Scratch.
};

} // namespace holdout

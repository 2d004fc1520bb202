#pragma once

#include "battle/units/UtilityTowerBase.h"

namespace holdout {

class ZombieBase;

/// Pulls the zombies that come near onto itself.
class BaitTower final : public UtilityTowerBase {
public:
    static constexpr int Score = 3;

    Ref<Collider> detectRadius;   ///< A circle or a box; the level sets its size.
    float _reachThreshold = 0.3f; ///< Not read: `CanReach` asks the path grid.

    void UpdateValue() override;
    bool CanReach(const ZombieBase& zombie) const;

    void OnPhysicsStep() override;

private:
    std::vector<Collider*> _overlapResults; ///< Scratch.
    double _lastDetectTime = kLongAgo;
    float _detectInterval = 0.3f;
};

} // namespace holdout

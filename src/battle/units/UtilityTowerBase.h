#pragma once

#include "battle/units/DamageableTower.h"

namespace holdout {

/// A tower that has health but neither blocks nor hurts.
class UtilityTowerBase : public DamageableTower {
public:
    void UpdateValue() override { TakeHealthFrom(towerData->utilityTowerLevelData); }
};

} // namespace holdout

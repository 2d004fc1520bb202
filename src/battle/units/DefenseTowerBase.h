#pragma once

#include "battle/units/DamageableTower.h"

namespace holdout {

/// A wall: closes the zombies' paths until they have broken it.
class DefenseTowerBase : public DamageableTower {
public:
    static constexpr int Score = 1;

    void UpdateValue() override { TakeHealthFrom(towerData->defenseTowerLevelData); }
};

} // namespace holdout

// The numbers of a unit that bonuses change. A float percentage is relative: 0 changes nothing. `damagePercent` is
// absolute: 100 changes nothing. `criticalDamage` is the extra damage of a critical hit, in percent.
#pragma once

#include "data/UnitData.h"

namespace holdout {

struct CombatNumericBoxBase {};

struct PlayerCombatNumericBox : CombatNumericBoxBase {
    explicit PlayerCombatNumericBox(const PlayerLevelData& level)
        : damagePercent(level.damagePercent), fireRatePercent(level.fireRatePercent),
          healthPercent(level.healthPercent), moveSpeedPercent(level.moveSpeedPercent),
          reloadTimePercent(level.reloadTimePercent), magazinePercent(level.magazinePercent),
          criticalChance(level.criticalChance), criticalDamage(level.criticalDamage) {}

    int damagePercent;
    float fireRatePercent;
    float healthPercent;
    float moveSpeedPercent;
    float reloadTimePercent;
    float magazinePercent;
    float attackRangePercent = 0;
    int criticalChance;
    int criticalDamage;
    int extraPenetration = 0;
    int extraAccuracy = 0;
    int extraBullet = 0; ///< pellets of a shotgun
};

struct ZombieCombatNumericBox : CombatNumericBoxBase {
    int damagePercent = 100;
    float fireRatePercent = 0;
    float healthPercent = 0;
    float moveSpeedPercent = 0;
};

struct TowerCombatNumericBox : CombatNumericBoxBase {
    int damagePercent = 100;
    float fireRatePercent = 0;
    float healthPercent = 0;
    float moveSpeedPercent = 0;
    int criticalChance = 0;
    int criticalDamage = 100;
};

} // namespace holdout

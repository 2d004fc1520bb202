#pragma once

namespace holdout {

/// Combines a number of the configuration with a unit's modifier. A percentage is relative (0 changes nothing), but for
/// `damagePercent`, where 100 changes nothing.
class CombatUtility {
public:
    static constexpr int kMaxPenetration = 10;

    /// Each call rolls once for a critical hit, which adds `criticalDamage` percent.
    static float CalcDamage(float baseDamage, float damagePercent, float criticalDamage, float criticalChance);
    static float CalcDamageWithCrit(float baseDamage, float damagePercent, float criticalDamage, float criticalChance,
                                    bool& isCrit);

    static float CalcSpeed(float baseSpeed, float speedPercent) { return Raised(baseSpeed, speedPercent); }
    static float CalcHealth(float baseHealth, float healthPercent) { return Raised(baseHealth, healthPercent); }
    static float CalcGunReloadTime(float baseReloadTime, float reloadTimePercent) {
        return Raised(baseReloadTime, reloadTimePercent);
    }
    static float CalcAttackRange(float baseAttackRange, float attackRangePercent) {
        return Raised(baseAttackRange, attackRangePercent);
    }
    static float CaculateFireRate(float baseFireRate, float fireRatePercent) {
        return Raised(baseFireRate, fireRatePercent);
    }
    /// Rounds up.
    static int CalcMagazine(int baseMagazine, float magazinePercent);
    static int CalcPenetration(int basePenetration, int penetration);
    static int CalcBulletCount(int baseBulletCount, int extraBullet) { return baseBulletCount + extraBullet; }

private:
    static float Raised(float base, float percent) { return (percent / 100 + 1) * base; }
};

} // namespace holdout

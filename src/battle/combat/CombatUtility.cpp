/*
 * Turns configured base numbers and a unit's modifiers into damage, magazine size and penetration,
 * keeping no state between calls.
 */
#include "battle/combat/CombatUtility.h"

#include <algorithm>
#include <cmath>

#include "framework/Engine.h"

namespace holdout {

float CombatUtility::CalcDamage(float baseDamage, float damagePercent, float criticalDamage, float criticalChance) {
    bool isCrit = false;
    return CalcDamageWithCrit(baseDamage, damagePercent, criticalDamage, criticalChance, isCrit);
}

float CombatUtility::CalcDamageWithCrit(float baseDamage, float damagePercent, float criticalDamage,
                                        float criticalChance, bool& isCrit) {
    if (damagePercent < 1 || criticalDamage < 1) {
        Log::Error("[{0}] 玩家等级数据错误，伤害百分比或暴击伤害不能小于1，当前伤害百分比：{1}，当前暴击伤害：{2}",
                   "CombatUtility", damagePercent, criticalDamage);
    }
    isCrit = Random::Float() <= criticalChance / 100;
    // With base 50, damagePercent 120 and criticalDamage 50, a normal hit gives 1.2 * 50 = 60 and
    // a critical one 1.2 * 75 = 90.
    return damagePercent / 100 * (isCrit ? Raised(baseDamage, criticalDamage) : baseDamage);
}

int CombatUtility::CalcMagazine(int baseMagazine, float magazinePercent) {
    // 15 rounds raised by 10 percent are 16.5, so the result is 17.
    return static_cast<int>(std::ceil(Raised(static_cast<float>(baseMagazine), magazinePercent)));
}

int CombatUtility::CalcPenetration(int basePenetration, int penetration) {
    // 8 + 5 is cut to 10, and a negative sum becomes 0.
    return std::clamp(basePenetration + penetration, 0, kMaxPenetration);
}

} // namespace holdout

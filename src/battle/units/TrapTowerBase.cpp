/*
 * Strikes all enemies on the trap at once, then waits out the attack interval. `OnPhysicsStep`
 * gathers the overlapping colliders and passes each to `Strike`, which rolls damage and shows the
 * number.
 */
#include "battle/units/TrapTowerBase.h"

#include "battle/combat/BonusController.h"
#include "battle/combat/CombatUtility.h"
#include "battle/effects/AttackNumEffect.h"
#include "battle/units/Collision.h"

namespace holdout {

void TrapTowerBase::UpdateValue() {
    const TrapTowerLevelData& row = ProfileRow(towerData->trapTowerLevelData);
    _damage = ForCurrentLevel(row.damage_1, row.damage_2, row.damage_3);
    // These fields hold attacks per second despite their name: 2 means a strike every 0.5 seconds
    // before bonuses.
    _fireRate = ForCurrentLevel(row.attackInterval_1, row.attackInterval_2, row.attackInterval_3);
}

void TrapTowerBase::OnPhysicsStep() {
    if (!_collider2D || Time::Now() - _lastAttackTime < AttackInterval(_fireRate)) return;
    _collider2D->Overlaps(_overlapResults);
    bool struck = false;
    // The `|=` doesn't short-circuit, so the rest are still struck after the first hit.
    for (const Collider* collider : _overlapResults) struck |= Strike(collider->GetObject());
    // With nobody hit the interval doesn't restart, and the trap stays ready for the next arrival.
    if (!struck) return;
    _lastAttackTime = Time::Now();
    TriggerLevelSpecialAnimation();
}

bool TrapTowerBase::Strike(Object& object) const {
    IDamageable* zombie = object.HasTag(Tags::kEnemy) ? object.Get<IDamageable>() : nullptr;
    if (!zombie) return false;
    const auto& box = *towerBonusController->CombatNumericBox();
    bool isCritical = false;
    const float damage = CombatUtility::CalcDamageWithCrit(_damage, box.damagePercent, box.criticalDamage,
                                                           box.criticalChance, isCritical);
    const Vec2 position = object.Position(); // a killing blow takes the object away to its pool
    zombie->TakeDamage(damage);
    AttackNumEffect::Show(RoundToInt(damage), position, isCritical);
    return true;
}

} // namespace holdout

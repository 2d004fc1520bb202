/*
 * Creates operators by name and implements the ones that do more than add to a number. Health also
 * rescales the character's current health, infinite ammo switches the gun, and the slow listens
 * for hits, handing a pooled buff to the controller of each live zombie that is hit. The listener
 * and the gun switch last beyond `ApplyBonus`, so they rely on `RemoveBonus` to end them.
 */
#include "battle/combat/BonusOperators.h"

#include "battle/combat/Buffs.h"
#include "battle/combat/CombatUtility.h"
#include "battle/units/PlayerAttackedEnemyArgs.h"
#include "battle/units/PlayerController.h"
#include "framework/TypeName.h"

namespace holdout {
namespace {

template <class... Kinds>
std::shared_ptr<BonusOperatorBase> CreateOneOf(std::string_view kind) {
    // The fold below compares the name with each kind in turn and stops at the first match.
    // Without one, `made` stays null, which the asset reader reports as an unknown operator.
    std::shared_ptr<BonusOperatorBase> made;
    ((TypeName(typeid(Kinds)) == kind && (made = std::make_shared<Kinds>())) || ...);
    return made;
}

GunBase* GunOf(const Object& target) {
    const auto* player = target.Get<PlayerController>();
    return player ? player->playerWeapon.Get() : nullptr;
}

// Keeps the share of health: if the maximum goes from 100 to 120, a current 50 becomes 60. The
// result is capped at the new maximum and truncated to a whole number. An old maximum of 0 or less
// gives no share to keep, so health is left alone.
void RescaleHealth(PlayerController& player, float oldPercent, float newPercent) {
    const auto base = static_cast<float>(player.playerLevelData ? player.playerLevelData->hp : player.currentHP);
    const float oldMax = CombatUtility::CalcHealth(base, oldPercent);
    if (oldMax <= 0) return;
    const float newMax = CombatUtility::CalcHealth(base, newPercent);
    const float scaled = newMax * (static_cast<float>(player.currentHP) / oldMax);
    player.currentHP = static_cast<int>(std::min(newMax, scaled));
}

} // namespace

std::shared_ptr<BonusOperatorBase> BonusOperatorBase::Create(std::string_view kind) {
    return CreateOneOf<CriticalChanceOperator, CriticalDamageOperator, FireRatePercentOperator, DamagePercentOperator,
                       HealthPercentOperator, MoveSpeedPercentOperator, ReloadTimePercentOperator,
                       MagazinePercentOperator, PenetrationOperator, AccuracyOperator, EnemyMoveSpeedDecelerateOperator,
                       InfiniteAmmoOperator, AttackRangeOperator, BulletCountOperator, TowerDamagePercentOperator,
                       TowerFireRatePercentOperator, TowerHealthPercentOperator>(kind);
}

std::string BonusOperatorBase::Kind() const { return TypeName(typeid(*this)); }

void HealthPercentOperator::ApplyBonus(Object& target, Object*) {
    auto* controller = target.Get<PlayerBonusController>();
    PlayerCombatNumericBox* box = controller ? controller->CombatNumericBox() : nullptr;
    if (!box) return;
    // Saved before the addition, because the rescaling needs the maximum from both sides of the
    // change.
    const float oldPercent = box->healthPercent;
    box->healthPercent += value;
    if (PlayerController* player = PlayerController::I()) RescaleHealth(*player, oldPercent, box->healthPercent);
    EventManager::TriggerEvent(GameEvents::OnPlayerHPChanged);
}

// The target is not used: the operator itself listens, and learns from each hit which zombie to
// slow.
void EnemyMoveSpeedDecelerateOperator::ApplyBonus(Object&, Object*) {
    EventManager::AddListener(GameEvents::OnPlayerAttackedEnemy, this,
                              &EnemyMoveSpeedDecelerateOperator::OnPlayerAttackedEnemy);
}

void EnemyMoveSpeedDecelerateOperator::RemoveBonus(Object&, Object*) {
    EventManager::RemoveListener(GameEvents::OnPlayerAttackedEnemy, this,
                                 &EnemyMoveSpeedDecelerateOperator::OnPlayerAttackedEnemy);
    ReferencePool::RemoveAll<EnemyMoveSpeedBuff>();
}

void EnemyMoveSpeedDecelerateOperator::OnPlayerAttackedEnemy(Component*, EventArgs* args) {
    const auto* hit = dynamic_cast<PlayerAttackedEnemyArgs*>(args);
    auto* zombie = hit && hit->target ? hit->target->Get<ZombieBonusController>() : nullptr;
    if (!zombie || !zombie->IsLive()) return; // a killing hit has already sent it back to its pool
    auto buff = ReferencePool::Acquire<EnemyMoveSpeedBuff>();
    // Both numbers must be set on every acquired buff, since its `Clear` does nothing and a reused
    // one still has its old values.
    buff->duration = duration;
    buff->value = value;
    zombie->ApplyBuff(std::move(buff));
}

// Without a player or a gun on the target, nothing is switched.
void InfiniteAmmoOperator::ApplyBonus(Object& target, Object*) {
    if (GunBase* gun = GunOf(target)) gun->EnableInfiniteAmmo();
}

void InfiniteAmmoOperator::RemoveBonus(Object& target, Object*) {
    if (GunBase* gun = GunOf(target)) gun->DisableInfiniteAmmo();
}

} // namespace holdout

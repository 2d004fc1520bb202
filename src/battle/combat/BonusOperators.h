// The steps of which bonuses are made. An operator belongs to the configuration and outlives every battle, so it keeps
// nothing about the units that it was applied to.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/combat/BonusController.h"

namespace holdout {

/// Changes one number of a unit, or switches a skill on, for the rest of the battle.
class BonusOperatorBase {
public:
    virtual ~BonusOperatorBase() = default;

    /// By the name of its class; null for an unknown kind.
    static std::shared_ptr<BonusOperatorBase> Create(std::string_view kind);
    std::string Kind() const;

    /// `target` carries the controller that takes the bonus. No bonus has a caster.
    virtual void ApplyBonus(Object& target, Object* caster) = 0;
    /// When that controller is destroyed.
    virtual void RemoveBonus(Object& target, Object* caster) = 0;

    float value = 0;
};

/// Adds its value, times `Sign`, to one field of a controller's box; a whole-number field takes it truncated.
template <class Controller, auto Field, int Sign = 1>
class BoxOperator : public BonusOperatorBase {
public:
    void ApplyBonus(Object& target, Object*) override {
        auto* controller = target.Get<Controller>();
        if (auto* box = controller ? controller->CombatNumericBox() : nullptr) Add(box->*Field);
    }
    void RemoveBonus(Object&, Object*) override {}

private:
    template <class Number>
    void Add(Number& field) const {
        field += static_cast<Number>(Sign * value);
    }
};

template <auto Field, int Sign = 1>
using PlayerOperator = BoxOperator<PlayerBonusController, Field, Sign>;
template <auto Field>
using TowerOperator = BoxOperator<TowerBonusController, Field>;

struct CriticalChanceOperator final : PlayerOperator<&PlayerCombatNumericBox::criticalChance> {};
struct CriticalDamageOperator final : PlayerOperator<&PlayerCombatNumericBox::criticalDamage> {};
struct FireRatePercentOperator final : PlayerOperator<&PlayerCombatNumericBox::fireRatePercent> {};
struct DamagePercentOperator final : PlayerOperator<&PlayerCombatNumericBox::damagePercent> {};

/// The character keeps its share of health under the new maximum.
struct HealthPercentOperator final : PlayerOperator<&PlayerCombatNumericBox::healthPercent> {
    void ApplyBonus(Object& target, Object* caster) override;
};

struct MoveSpeedPercentOperator final : PlayerOperator<&PlayerCombatNumericBox::moveSpeedPercent> {};
/// A positive value shortens the reload.
struct ReloadTimePercentOperator final : PlayerOperator<&PlayerCombatNumericBox::reloadTimePercent, -1> {};
struct MagazinePercentOperator final : PlayerOperator<&PlayerCombatNumericBox::magazinePercent> {};
struct PenetrationOperator final : PlayerOperator<&PlayerCombatNumericBox::extraPenetration> {};
struct AccuracyOperator final : PlayerOperator<&PlayerCombatNumericBox::extraAccuracy> {};

/// Every zombie that the character hits changes its speed by `value` percent, so a slow is negative.
class EnemyMoveSpeedDecelerateOperator final : public BonusOperatorBase, public Tracked {
public:
    void ApplyBonus(Object& target, Object* caster) override;
    void RemoveBonus(Object& target, Object* caster) override;

    float duration = 0; ///< seconds; 0 or less is for the zombie's life

private:
    void OnPlayerAttackedEnemy(Component* sender, EventArgs* args);
};

struct InfiniteAmmoOperator final : BonusOperatorBase {
    void ApplyBonus(Object& target, Object* caster) override;
    void RemoveBonus(Object& target, Object* caster) override;
};

struct AttackRangeOperator final : PlayerOperator<&PlayerCombatNumericBox::attackRangePercent> {};
struct BulletCountOperator final : PlayerOperator<&PlayerCombatNumericBox::extraBullet> {};
struct TowerDamagePercentOperator final : TowerOperator<&TowerCombatNumericBox::damagePercent> {};
struct TowerFireRatePercentOperator final : TowerOperator<&TowerCombatNumericBox::fireRatePercent> {};
struct TowerHealthPercentOperator final : TowerOperator<&TowerCombatNumericBox::healthPercent> {};

} // namespace holdout

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

#include "battle/combat/CombatNumericBox.h"
#include "framework/EventManager.h"
#include "framework/OrderedMap.h"

namespace holdout {

class BuffBase;
struct CharacterBonusData;

/// Owns a unit's modifier box, applies the bonuses chosen for it, and holds its timed buffs.
class BonusController : public Component {
public:
    /// Gives the unit a fresh box. The record must be of the controller's own kind, and outlive it.
    virtual void Init(const StatDataBase* dataBase) = 0;
    /// False for a Mutex bonus that names one already applied.
    virtual bool CanApply(const CharacterBonusData& bonusData) const;
    /// In the order applied.
    std::span<const CharacterBonusData* const> AppliedBonuses() const { return _bonusInstances; }

    /// Takes over an Override buff from the reference pool; when one of its kind is held, restarts that one instead.
    void ApplyBuff(std::shared_ptr<BuffBase> buff);
    /// Of an Override buff, only the kind counts: the one held is removed.
    void RemoveBuff(BuffBase& buff);

    /// For debugging: searches the configuration, ignoring case.
    static const CharacterBonusData* FindCharacterBonusData(std::string_view bonusName);
    /// For debugging: applies a bonus by name, whatever it excludes.
    void TestAddBonus(std::string_view characterBonusDataName);

    void OnDestroy() override;

protected:
    /// Unless `CanApply` refuses it.
    void TakeBonus(const CharacterBonusData* bonus);
    void RemoveAllBuffs();

private:
    OrderedMap<std::type_index, std::shared_ptr<BuffBase>> _buffInstances;
    std::vector<const CharacterBonusData*> _bonusInstances;
};

/// The character's controller, which hears the gun and character bonuses.
class PlayerBonusController final : public BonusController {
public:
    /// Takes a `PlayerLevelData`.
    void Init(const StatDataBase* dataBase) override;
    /// Null before `Init`.
    PlayerCombatNumericBox* CombatNumericBox() { return _combatNumericBox ? &*_combatNumericBox : nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChoosePlayerOneOutOfThree(Component* sender, EventArgs* args);

    std::optional<PlayerCombatNumericBox> _combatNumericBox;
};

/// A tower's controller, which hears the tower bonuses chosen while it is enabled.
class TowerBonusController final : public BonusController {
public:
    /// Takes a `TowerData`, or null.
    void Init(const StatDataBase* dataBase) override;
    bool CanApply(const CharacterBonusData& bonusData) const override;
    /// Null before `Init`.
    TowerCombatNumericBox* CombatNumericBox() { return _combatNumericBox ? &*_combatNumericBox : nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChooseTowerOneOutOfThree(Component* sender, EventArgs* args);

    std::optional<TowerCombatNumericBox> _combatNumericBox;
    const TowerData* _towerData = nullptr;
};

/// A zombie's controller. Its buffs end when the zombie goes back to its pool.
class ZombieBonusController final : public BonusController {
public:
    void Init(const StatDataBase* dataBase) override;
    /// Null before `Init`.
    holdout::ZombieCombatNumericBox* ZombieCombatNumericBox() {
        return _zombieCombatNumericBox ? &*_zombieCombatNumericBox : nullptr;
    }

    void OnDisable() override { RemoveAllBuffs(); }

private:
    std::optional<holdout::ZombieCombatNumericBox> _zombieCombatNumericBox;
};

} // namespace holdout

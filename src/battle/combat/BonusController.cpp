/*
 * Applies chosen bonuses to a unit's modifier box and keeps the unit's timed buffs. For the
 * character and towers a choice arrives as an event while the controller is enabled, passes
 * `CanApply`, runs its operators and is recorded; that record serves both the mutex check and the
 * removal on destruction. Buffs take a separate path: an Override buff is held under its type
 * until `RemoveBuff` takes it out. `Init` has to come first, since operators and buffs write to
 * the box it creates.
 */
#include "battle/combat/BonusController.h"

#include <cctype>

#include "battle/combat/BonusChosenArgs.h"
#include "battle/combat/BonusOperators.h"
#include "battle/combat/Buffs.h"
#include "battle/combat/OneOutOfThreeConfig.h"
#include "data/GameConfig.h"
#include "framework/TypeName.h"

namespace holdout {
namespace {

// Skips empty entries, which a null in the configuration leaves behind, so a visitor can use its
// operator unchecked.
template <class Visit>
void ForEachOperator(const CharacterBonusData& bonus, Visit visit) {
    for (const BonusOperatorEntry& entry : bonus.operatorEntries) {
        if (entry.operatorBase) visit(*entry.operatorBase);
    }
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The parameter is `unsigned char` because `std::tolower` is undefined for negative values
    // other than EOF, and the bytes of a Chinese name can be negative as plain `char`.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

// With a `mutexName` of "A", the bonus is refused once one whose `bonusName` is "A" has been
// recorded. Only the candidate's own field is read, so the exclusion runs one way unless A names
// it in return.
bool BonusController::CanApply(const CharacterBonusData& bonusData) const {
    if (!bonusData.IsMutex() || bonusData.mutexName.empty()) return true;
    return std::ranges::count(_bonusInstances, bonusData.mutexName, &CharacterBonusData::bonusName) == 0;
}

// Null, which `ChosenBonus` gives for arguments of another kind, is ignored. The pointer itself is
// recorded, so the bonus must outlive this controller.
void BonusController::TakeBonus(const CharacterBonusData* bonus) {
    if (!bonus || !CanApply(*bonus)) return;
    ForEachOperator(*bonus, [this](BonusOperatorBase& step) { step.ApplyBonus(GetObject(), nullptr); });
    _bonusInstances.push_back(bonus);
}

// Box operators undo nothing here, as the box goes with its controller. The pass matters for
// operators that reach outside it, through a listener or the gun.
void BonusController::OnDestroy() {
    for (const CharacterBonusData* bonus : _bonusInstances) {
        ForEachOperator(*bonus, [this](BonusOperatorBase& step) { step.RemoveBonus(GetObject(), nullptr); });
    }
}

void BonusController::ApplyBuff(std::shared_ptr<BuffBase> buff) {
    BuffBase& applied = *buff;
    if (applied.operatorType() == BuffBase::BuffOperatorType::Override) {
        auto& held = _buffInstances[typeid(applied)];
        if (held) {
            // A repeat restarts the timer with the new duration but keeps the held buff's value,
            // because removal subtracts that same value again. The newcomer goes back to the pool
            // unapplied.
            held->ResetTimer(applied.duration);
            ReferencePool::Release(std::move(buff));
            return;
        }
        // Stored before it is applied, so the map already owns the buff when its timer starts.
        held = buff;
    }
    applied.ApplyBuff(*this);
}

void BonusController::RemoveBuff(BuffBase& buff) {
    if (buff.operatorType() == BuffBase::BuffOperatorType::Add) return buff.RemoveBuff(*this);
    // This copy keeps the buff alive past the erase. `buff` may be the held object itself, as when
    // its own timer asks for the removal.
    std::shared_ptr<BuffBase> held = _buffInstances.ValueOr(typeid(buff));
    if (!held) return Log::Error("尝试移除不存在的Buff {}", TypeName(typeid(buff)));
    _buffInstances.erase(typeid(buff));
    held->RemoveBuff(*this);
    ReferencePool::Release(std::move(held));
}

// Starts again from the first entry each time, since `RemoveBuff` erases from the map and would
// upset an iteration over it.
void BonusController::RemoveAllBuffs() {
    while (!_buffInstances.empty()) RemoveBuff(*_buffInstances.begin()->second);
}

const CharacterBonusData* BonusController::FindCharacterBonusData(std::string_view bonusName) {
    if (bonusName.empty()) {
        Log::Error("加成名称不能为空！");
        return nullptr;
    }
    const OneOutOfThreeConfig* config = GameConfig::OneOutOfThreeConfig();
    if (!config) {
        Log::Error("OneOutOfThreeConfig 未配置！");
        return nullptr;
    }
    const CharacterBonusData* found = nullptr;
    // The first match wins, so the order of the searches below decides between pools that share a
    // name.
    const auto search = [&](const BonusDataAsset* pool) {
        for (const CharacterBonusData& bonus : BonusesOf(pool)) {
            if (!found && SameIgnoringCase(bonus.bonusName, bonusName)) found = &bonus;
        }
    };
    search(config->weaponUniversalAsset);
    for (const auto& [type, pool] : config->weaponAssets) search(pool);
    for (const auto& [type, pool] : config->towerTypeUniversalAssets) search(pool);
    for (const auto& [name, pool] : config->towerAssets) search(pool);
    return found;
}

// Skips `CanApply`, so a tower accepts the plain pool entry that its own check would refuse. The
// bonus is still recorded, and so undone on destruction.
void BonusController::TestAddBonus(std::string_view characterBonusDataName) {
    const CharacterBonusData* bonus = FindCharacterBonusData(characterBonusDataName);
    if (!bonus) return Log::Error("未找到名称为 '{}' 的加成数据！", characterBonusDataName);
    Log::Info("找到加成数据: {} - {}", bonus->bonusName, bonus->description);
    ForEachOperator(*bonus, [this](BonusOperatorBase& step) {
        step.ApplyBonus(GetObject(), nullptr);
        Log::Info("应用加成: {0} - 值: {1}", step.Kind(), step.value);
    });
    _bonusInstances.push_back(bonus);
}

// ---- The character

void PlayerBonusController::Init(const StatDataBase* dataBase) {
    // The record is read at once to fill the box, so it cannot be null here, unlike a tower's.
    _combatNumericBox.emplace(*static_cast<const PlayerLevelData*>(dataBase));
}

void PlayerBonusController::OnEnable() {
    EventManager::AddListener(GameEvents::OnChoosePlayerOneOutOfThree, this,
                              &PlayerBonusController::OnChoosePlayerOneOutOfThree);
}

void PlayerBonusController::OnDisable() {
    EventManager::RemoveListener(GameEvents::OnChoosePlayerOneOutOfThree, this,
                                 &PlayerBonusController::OnChoosePlayerOneOutOfThree);
}

void PlayerBonusController::OnChoosePlayerOneOutOfThree(Component*, EventArgs* args) {
    TakeBonus(ChosenBonus<OnChoosePlayerOneOutOfThreeArgs>(args));
}

// ---- Towers

void TowerBonusController::Init(const StatDataBase* dataBase) {
    _towerData = static_cast<const TowerData*>(dataBase);
    _combatNumericBox = TowerCombatNumericBox();
}

// Only a `TowerBonusData` says which towers it reaches, so a plain bonus is refused. Without a
// tower record, only bonuses for All can pass.
bool TowerBonusController::CanApply(const CharacterBonusData& bonusData) const {
    const auto* bonus = dynamic_cast<const TowerBonusData*>(&bonusData);
    if (!bonus || !BonusController::CanApply(bonusData)) return false;
    switch (bonus->towerBonusTarget) {
    case TowerBonusData::TowerBonusTarget::All: return true;
    case TowerBonusData::TowerBonusTarget::TowerType: return _towerData && _towerData->towerType == bonus->towerType;
    case TowerBonusData::TowerBonusTarget::Specified: return _towerData && _towerData->towerName == bonus->towerName;
    }
    return false;
}

void TowerBonusController::OnEnable() {
    EventManager::AddListener(GameEvents::OnChooseTowerOneOutOfThree, this,
                              &TowerBonusController::OnChooseTowerOneOutOfThree);
}

void TowerBonusController::OnDisable() {
    EventManager::RemoveListener(GameEvents::OnChooseTowerOneOutOfThree, this,
                                 &TowerBonusController::OnChooseTowerOneOutOfThree);
}

void TowerBonusController::OnChooseTowerOneOutOfThree(Component*, EventArgs* args) {
    TakeBonus(ChosenBonus<OnChooseTowerOneOutOfThreeArgs>(args));
}

// ---- Zombies

void ZombieBonusController::Init(const StatDataBase*) {
    RemoveAllBuffs(); // or their ending would be taken out of the new box
    // The record is not read: a zombie starts from the neutral numbers, 100 for damage and 0 for
    // the rest.
    _zombieCombatNumericBox = holdout::ZombieCombatNumericBox();
}

} // namespace holdout

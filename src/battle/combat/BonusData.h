// The bonuses as they are authored. They are read-only, and shared by every battle and every unit that takes them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "framework/AssetTypes.h"

namespace holdout {

class AssetNode;
class BonusOperatorBase;

/// One step of a bonus. It may be empty.
struct BonusOperatorEntry {
    std::shared_ptr<BonusOperatorBase> operatorBase;
};

/// `{"kind": "DamagePercentOperator", "value": 10}`, with a `duration` for the slow; null is an empty entry.
void ReadAsset(const AssetNode& node, BonusOperatorEntry& out);

/// One card of the choice between rounds.
struct CharacterBonusData {
    enum class BonusTarget { None, Player, Tower };
    enum class OtherOperatorType { None, Mutex };
    enum class BonusTitleType { Weapon, Tower, Player };
    enum class BonusNameType { WeaponGrade, TowerGrade, PlayerGrade };
    enum class BonusIconType { Damage, FireRate, Range, SpecialSkill, Accuracy, MagazineCapacity, SwitchSpeed };
    BOOST_DESCRIBE_NESTED_ENUM(BonusTarget, None, Player, Tower)
    BOOST_DESCRIBE_NESTED_ENUM(OtherOperatorType, None, Mutex)
    BOOST_DESCRIBE_NESTED_ENUM(BonusTitleType, Weapon, Tower, Player)
    BOOST_DESCRIBE_NESTED_ENUM(BonusNameType, WeaponGrade, TowerGrade, PlayerGrade)
    BOOST_DESCRIBE_NESTED_ENUM(BonusIconType, Damage, FireRate, Range, SpecialSkill, Accuracy, MagazineCapacity,
                               SwitchSpeed)

    virtual ~CharacterBonusData() = default;

    std::string bonusName;
    std::string description;
    BonusTitleType bonusTitleType = BonusTitleType::Weapon;
    BonusNameType bonusNameType = BonusNameType::WeaponGrade;
    BonusIconType bonusIconType = BonusIconType::Damage;
    const Sprite* icon = nullptr; ///< shown in place of the icon type's, for a kind that has no type of its own
    Quality quality = Quality::Green;
    BonusTarget bonusTarget = BonusTarget::Player;
    OtherOperatorType otherOperatorType = OtherOperatorType::None;
    /// Of a Mutex bonus: it is refused once the bonus of this name is applied, and choosing it takes every bonus with
    /// the same `mutexName` out of the offers.
    std::string mutexName;
    std::vector<BonusOperatorEntry> operatorEntries;

    bool IsMutex() const { return otherOperatorType == OtherOperatorType::Mutex; }
    /// Writes the bonus to the log.
    void Debug() const;
};
BOOST_DESCRIBE_STRUCT(CharacterBonusData, (),
                      (bonusName, description, bonusTitleType, bonusNameType, bonusIconType, icon, quality, bonusTarget,
                       otherOperatorType, mutexName, operatorEntries))

/// A bonus of a tower pool together with the towers that it reaches. Made for one battle; it shares its operators.
struct TowerBonusData final : CharacterBonusData {
    enum class TowerBonusTarget { All, TowerType, Specified };

    explicit TowerBonusData(const CharacterBonusData& bonus) : CharacterBonusData(bonus) {}
    TowerBonusData(const CharacterBonusData& bonus, TowerType type)
        : CharacterBonusData(bonus), towerBonusTarget(TowerBonusTarget::TowerType), towerType(type) {}
    TowerBonusData(const CharacterBonusData& bonus, TowerName name)
        : CharacterBonusData(bonus), towerBonusTarget(TowerBonusTarget::Specified), towerName(name) {}

    TowerBonusTarget towerBonusTarget = TowerBonusTarget::All;
    TowerType towerType{};
    TowerName towerName{};
};

/// One pool of bonuses.
struct BonusDataAsset {
    std::string description; ///< a note for whoever edits it
    std::vector<CharacterBonusData> bonusDatas;
};
BOOST_DESCRIBE_STRUCT(BonusDataAsset, (), (description, bonusDatas))

/// Empty for a missing pool.
inline std::span<const CharacterBonusData> BonusesOf(const BonusDataAsset* pool) {
    return pool ? pool->bonusDatas : std::span<const CharacterBonusData>();
}

/// A pool is named by its path under assets/config/.
void ReadAsset(const AssetNode& node, const BonusDataAsset*& out);

} // namespace holdout

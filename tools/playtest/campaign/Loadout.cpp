/*
 * Captures what the profile has equipped, carries it to and from JSON, and reduces it to one
 * figure of damage per second. The same Strength functions rate single items when upgrades are
 * planned. Levels count from 1 while the configuration rows count from 0, hence the repeated
 * subtraction of 1.
 */
#include "playtest/campaign/Loadout.h"

#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "data/PlayerData.h"

namespace holdout::playtest {
namespace {

/// As measured in play: the most that going on through the first zombie adds, and the share of pellets that hit.
constexpr float kPiercingGain = 0.45f, kPelletShare = 0.75f;

} // namespace

Loadout Loadout::Equipped() {
    const GunName gun = PlayerData::equalmentWeapon;
    Loadout loadout{PlayerData::playerLevel, gun, PlayerData::gunLevels.at(gun)};
    for (const TowerType type : EnumValues<TowerType>()) {
        const TowerName tower = PlayerData::GetEquippedTower(type);
        loadout.towers[tower] = PlayerData::towerLevels.at(tower);
    }
    return loadout;
}

// A missing key or an unknown name throws instead of leaving a default in place.
Loadout Loadout::FromJson(const nlohmann::ordered_json& json) {
    Loadout loadout{json.at("character"), ParseEnum<GunName>(json.at("gun").get<std::string>()).value(),
                    json.at("gunLevel")};
    for (const auto& tower : json.at("towers").items()) {
        loadout.towers[ParseEnum<TowerName>(tower.key()).value()] = tower.value();
    }
    return loadout;
}

nlohmann::ordered_json Loadout::ToJson() const {
    nlohmann::ordered_json json{{"character", character}, {"gun", ToString(gun)}, {"gunLevel", gunLevel}};
    for (const auto& [tower, level] : towers) json["towers"][ToString(tower)] = level;
    return json;
}

float Loadout::Power() const {
    const PlayerLevelData& row = GameConfig::PlayerLevelDatas()[character - 1];
    // The average gain from critical hits, with both values in percent: a chance of 20 and a
    // damage of 50 give 1.1.
    const float critical = 1 + static_cast<float>(row.criticalChance * row.criticalDamage) / (100 * 100);
    float power =
        Strength(*GameConfig::GetGunData(gun), gunLevel) * static_cast<float>(row.damagePercent) / 100 * critical;
    for (const auto& [name, level] : towers) {
        const TowerData& tower = *GameConfig::GetTowerData(name);
        if (tower.towerType == TowerType::Turret) power += Strength(tower, level);
    }
    return power;
}

float Strength(const GunData& gun, int level) {
    if (level < 1) return 0;
    const GunLevelData& row = gun.gunLevelDatas.at(level - 1);
    // A penetration of 1 adds nothing, 2 gives a factor of 1.3375, and higher values approach
    // 1.45.
    float shot = row.damage * (1 + kPiercingGain * (1 - 1 / static_cast<float>(row.penetration * row.penetration)));
    if (gun.gunType == GunType::Shotgun) {
        const ShotgunLevelData& pellets = gun.shotgunLevelData.at(level - 1);
        shot *= static_cast<float>(pellets.shotgunPelletCount) * pellets.shotgunPelletDamageScale * kPelletShare;
    }
    const auto magazine = static_cast<float>(row.ammoCapacity);
    // A magazine of n shots has n - 1 gaps and then a reload, which counts for at least one gap so
    // that a quick reload cannot beat the fire rate. Ten shots at 5 a second with a reload of 2
    // seconds take 3.8 seconds.
    return shot * magazine / ((magazine - 1) / row.fireRate + std::max(row.reloadTime, 1 / row.fireRate));
}

float Strength(const TowerData& tower, int level) {
    if (level < 1) return 0;
    const auto damage = [&](const auto& rows) {
        return rows.at(level - 1).damage_1 * rows.at(level - 1).attackInterval_1;
    };
    // Traps and turrets are rated by damage and the other types by health, so results compare only
    // within a type.
    switch (tower.towerType) {
    case TowerType::Trap: return damage(tower.trapTowerLevelData);
    case TowerType::Turret: return damage(tower.turretTowerLevelData);
    case TowerType::Defense: return tower.defenseTowerLevelData.at(level - 1).health_1;
    case TowerType::Utility: return tower.utilityTowerLevelData.at(level - 1).health_1;
    }
    return 0;
}

} // namespace holdout::playtest

// What the player owns and fights. Level lists are in level order: the row at index i describes level i + 1.
#pragma once

#include "data/Enums.h"

#include <vector>

namespace holdout {

struct StatDataBase {};

struct GunLevelData {
    int level = 1;
    float damage = 0;
    float fireRate = 0; ///< shots per second
    float range = 0;    ///< world units
    float accuracy = 0; ///< 1..10; a shot strays by up to (10 - accuracy) x 9 degrees
    int penetration = 0;
    int ammoCapacity = 0;
    float reloadTime = 0;      ///< seconds
    int fragmentsRequired = 0; ///< with the coins, the price of reaching this level; the first row's unlocks the gun
    int coinsRequired = 0;
};
BOOST_DESCRIBE_STRUCT(GunLevelData, (),
                      (level, damage, fireRate, range, accuracy, penetration, ammoCapacity, reloadTime,
                       fragmentsRequired, coinsRequired))

struct ShotgunLevelData {
    int level = 1;
    int shotgunPelletCount = 0;
    float shotgunPelletDamageScale = 1; ///< 0..1: share of the gun's damage that each pellet deals
};
BOOST_DESCRIBE_STRUCT(ShotgunLevelData, (), (level, shotgunPelletCount, shotgunPelletDamageScale))

/// One gun at every level. A copy shares nothing with its source, so a battle may change it.
struct GunData {
    GunName gunName{};
    GunType gunType{};
    int id = 0; ///< the code of gunName
    Quality quality = Quality::Green;
    std::vector<GunLevelData> gunLevelDatas;
    std::vector<ShotgunLevelData> shotgunLevelData; ///< shotguns only
};
BOOST_DESCRIBE_STRUCT(GunData, (), (gunName, gunType, id, quality, gunLevelDatas, shotgunLevelData))

/// The price of reaching one of a tower's permanent levels.
struct TowerLevelData {
    int level = 1;
    int fragmentsRequired = 0;
    int coinsRequired = 0;
};
BOOST_DESCRIBE_STRUCT(TowerLevelData, (), (level, fragmentsRequired, coinsRequired))

// In the four rows below, `level` is the permanent level and the suffix is the level reached within a battle.
// Despite its name, attackInterval is attacks per second.

struct TurretTowerLevelData {
    int level = 1;
    float damage_1 = 0, damage_2 = 0, damage_3 = 0;
    float attackInterval_1 = 0, attackInterval_2 = 0, attackInterval_3 = 0;
    float attackRange_1 = 0, attackRange_2 = 0, attackRange_3 = 0;
};
BOOST_DESCRIBE_STRUCT(TurretTowerLevelData, (),
                      (level, damage_1, damage_2, damage_3, attackInterval_1, attackInterval_2, attackInterval_3,
                       attackRange_1, attackRange_2, attackRange_3))

struct TrapTowerLevelData {
    int level = 1;
    float damage_1 = 0, damage_2 = 0, damage_3 = 0;
    float attackInterval_1 = 0, attackInterval_2 = 0, attackInterval_3 = 0;
};
BOOST_DESCRIBE_STRUCT(TrapTowerLevelData, (),
                      (level, damage_1, damage_2, damage_3, attackInterval_1, attackInterval_2, attackInterval_3))

struct DefenseTowerLevelData {
    int level = 1;
    float health_1 = 0, health_2 = 0, health_3 = 0;
};
BOOST_DESCRIBE_STRUCT(DefenseTowerLevelData, (), (level, health_1, health_2, health_3))

struct UtilityTowerLevelData {
    int level = 1;
    float health_1 = 0, health_2 = 0, health_3 = 0;
};
BOOST_DESCRIBE_STRUCT(UtilityTowerLevelData, (), (level, health_1, health_2, health_3))

/// One tower at every level. Of the four lists by kind, only that of its own type is filled.
struct TowerData : StatDataBase {
    TowerName towerName{};
    TowerType towerType{};
    int id = 0; ///< the code of towerName
    Quality quality = Quality::Green;
    int buildPrice = 0; ///< silver, as are the two upgrade prices
    int upgradeTo2LevelPrice = 0;
    int upgradeTo3LevelPrice = 0;
    std::vector<TowerLevelData> towerLevelDatas;
    std::vector<TurretTowerLevelData> turretTowerLevelData;
    std::vector<TrapTowerLevelData> trapTowerLevelData;
    std::vector<DefenseTowerLevelData> defenseTowerLevelData;
    std::vector<UtilityTowerLevelData> utilityTowerLevelData;
};
BOOST_DESCRIBE_STRUCT(TowerData, (),
                      (towerName, towerType, id, quality, buildPrice, upgradeTo2LevelPrice, upgradeTo3LevelPrice,
                       towerLevelDatas, turretTowerLevelData, trapTowerLevelData, defenseTowerLevelData,
                       utilityTowerLevelData))

/// One kind of zombie, before the level and the round scale it.
struct ZombieData : StatDataBase {
    ZombieName zombieName{};
    int id = 0;
    ZombieSize zombieSize = ZombieSize::Small;
    float hp = 0;
    float speed = 0; ///< units per second
    float damage = 0;
    int expReward = 0; ///< character experience per kill
};
BOOST_DESCRIBE_STRUCT(ZombieData, (), (zombieName, id, zombieSize, hp, speed, damage, expReward))

/// The character at one level. The float percentages are relative: 0 leaves a number unchanged.
struct PlayerLevelData : StatDataBase {
    int level = 1;
    int hp = 0;
    int damagePercent = 0; ///< absolute: 100 leaves the damage unchanged
    float fireRatePercent = 0;
    float healthPercent = 0;
    float moveSpeedPercent = 0;
    float reloadTimePercent = 0;
    float magazinePercent = 0;
    int criticalChance = 0; ///< percent
    int criticalDamage = 0; ///< percent of extra damage
    int penetration = 0;
    int luck = 0;
    int moreCoin = 0;
    int requiredExp = 0; ///< to rise from this level to the next
};
BOOST_DESCRIBE_STRUCT(PlayerLevelData, (),
                      (level, hp, damagePercent, fireRatePercent, healthPercent, moveSpeedPercent, reloadTimePercent,
                       magazinePercent, criticalChance, criticalDamage, penetration, luck, moreCoin, requiredExp))

struct GunConfigAsset {
    std::vector<GunData> gunDatas;
};
BOOST_DESCRIBE_STRUCT(GunConfigAsset, (), (gunDatas))

struct TowerConfigAsset {
    std::vector<TowerData> towerDatas;
};
BOOST_DESCRIBE_STRUCT(TowerConfigAsset, (), (towerDatas))

struct ZombieConfigAsset {
    std::vector<ZombieData> zombieDatas;
};
BOOST_DESCRIBE_STRUCT(ZombieConfigAsset, (), (zombieDatas))

struct PlayerLevelConfigAsset {
    std::vector<PlayerLevelData> playerLevelDatas;
};
BOOST_DESCRIBE_STRUCT(PlayerLevelConfigAsset, (), (playerLevelDatas))

} // namespace holdout

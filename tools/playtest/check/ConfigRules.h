#pragma once

#include "data/GameConfig.h"

#include <string>
#include <vector>

namespace holdout {

/// A copy of the configuration's assets as they were written, duplicates included.
struct ConfigTables {
    BasicGameConfig basic;
    GunConfigAsset guns;
    TowerConfigAsset towers;
    ZombieConfigAsset zombies;
    PlayerLevelConfigAsset playerLevels;
    LevelConfigAsset levels;
    DailyShopConfigAsset shop;
    TreasureBoxConfigAsset boxes;
    SignInConfigAsset signIn;
    SevenDayConfigAsset sevenDay;
    ShareRewardConfigAsset share;
    TaskConfigAsset tasks;
    SpritesConfig sprites;
    PrefabConfig prefabs;
    PoolConfigAsset pools;
    SkeletonDataConfigAsset skeletons;
    AudioConfigAsset audio;

    /// An asset that is missing or malformed stays empty and adds a problem.
    static ConfigTables Load(std::vector<std::string>& problems);
};

/// Appends a line, "config/<file>: <entry>: <reason>", for each rule of the game that the tables break.
void CheckConfigRules(const ConfigTables& tables, std::vector<std::string>& problems);

/// Appends a line for each sprite, skeleton, template or clip that the tables leave unset or that does not exist, and
/// for each list of them that is too short. The templates must have been registered before the tables were loaded.
void CheckConfigResources(const ConfigTables& tables, std::vector<std::string>& problems);

/// All of the above, on the assets of the game.
void CheckConfig(std::vector<std::string>& problems);

} // namespace holdout

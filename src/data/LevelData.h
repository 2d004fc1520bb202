// A level's map and waves. Positions are grid cells: x counts columns from the left, y rows from the top.
#pragma once

#include "data/Enums.h"
#include "framework/AssetTypes.h"

#include <string>
#include <vector>

namespace holdout::Qovi::Game {

struct WaveData {
    Vec2i spawnPos{};
    std::vector<ZombieName> zombies; ///< in spawn order
    float rewardMoney = 0;           ///< silver that the wave adds to its round's reward
    float spawnInterval = 0;         ///< seconds between two zombies
    float spawnTime = 0;             ///< seconds into the round's schedule
};

struct ObstacleData {
    Vec2i anchorPosition{}; ///< the top-left cell of its shape
    std::string shapeDefinitionId;
    const Sprite* sprite = nullptr;
    std::string obstacleId;
    int spawnRound = 0;
};

/// A cell on which the equipped tower of one type can be built.
struct MapTowerData {
    Vec2i anchorPosition{}; ///< the top-left cell of its shape
    std::string shapeDefinitionId;
    const Sprite* sprite = nullptr;
    std::string towerId;
    TowerType towerType{};
};

struct RoundData {
    std::vector<MapTowerData> mapTowerDatas; ///< the cells that this round opens
    std::vector<WaveData> waveDatas;
};

/// Everything that a battle needs to know of its map.
struct LevelData {
    LevelName levelName = LevelName::第一关;
    Vec2i mapSize{}; ///< in cells
    const Sprite* mapSprite = nullptr;
    Vec2 mapSpriteOffset{};
    Vec2i playerSpawnPos{};
    int initialMoney = 0; ///< silver
    int totalRoundCount = 0;
    std::vector<RoundData> roundDatas;
    std::vector<ObstacleData> obstacleDatas;
    std::vector<float> roundHealthAddBuffs; ///< each round's factor on the zombies' health
};

} // namespace holdout::Qovi::Game

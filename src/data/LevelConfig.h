// The catalogue of levels: what the home screen shows of each, and what each difficulty asks and pays.
#pragma once

#include "data/Enums.h"
#include "framework/AssetTypes.h"

#include <array>
#include <string>
#include <vector>

namespace holdout {

/// One entry of a weight table. A negative weight counts as 0.
struct QualityWeight {
    Quality quality = Quality::Green;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(QualityWeight, (), (quality, weight))

/// Part of the reward for a clear or a sweep.
struct RewardConfig {
    RewardType rewardType{};
    int rewardAmount = 0; ///< for every type but 碎片, which pays the random fragments below
    int greenFragments = 0, blueFragments = 0, purpleFragments = 0, goldFragments = 0, redFragments = 0;

    std::array<std::pair<Quality, int>, 5> FragmentCounts() const {
        return {{{Quality::Green, greenFragments},
                 {Quality::Blue, blueFragments},
                 {Quality::Purple, purpleFragments},
                 {Quality::Gold, goldFragments},
                 {Quality::Red, redFragments}}};
    }
};
BOOST_DESCRIBE_STRUCT(RewardConfig, (),
                      (rewardType, rewardAmount, greenFragments, blueFragments, purpleFragments, goldFragments,
                       redFragments))

/// Something that a killed zombie may drop.
struct ZombieDrops {
    RewardType rewardType{};
    std::vector<QualityWeight> fragmentsQualityWeights; ///< for 碎片
    int dropAmount = 0;
    float dropRate = 0; ///< 0..1, per kill
};
BOOST_DESCRIBE_STRUCT(ZombieDrops, (), (rewardType, fragmentsQualityWeights, dropAmount, dropRate))

struct BonusObjectives {
    BonusRType rewardType{};
    int rewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(BonusObjectives, (), (rewardType, rewardAmount))

/// The chests of the 10 %, 50 % and 100 % progress marks, in that order, whatever their names say.
struct ObjectivesConfig {
    std::vector<BonusObjectives> firstPassRewards;
    std::vector<BonusObjectives> halfHealthRewards;
    std::vector<BonusObjectives> fullHealthRewards;
};
BOOST_DESCRIBE_STRUCT(ObjectivesConfig, (), (firstPassRewards, halfHealthRewards, fullHealthRewards))

/// One level at one difficulty.
struct DifficultyConfig {
    std::vector<RewardConfig> rewardConfigs;
    std::vector<ZombieDrops> zombieDrops;
    ObjectivesConfig objectivesConfig;
    float zombieHealthMultiply = 0;
    float zombieDamageAddBuff = 0;
};
BOOST_DESCRIBE_STRUCT(DifficultyConfig, (),
                      (rewardConfigs, zombieDrops, objectivesConfig, zombieHealthMultiply, zombieDamageAddBuff))

struct DifficultyRewardConfig {
    DifficultyConfig easyDiffcultyConfig;
    DifficultyConfig normalDiffcultyConfig;
    DifficultyConfig hardDiffcultyConfig;

    /// Easy's for any value that is no difficulty.
    const DifficultyConfig& Get(Difficulty difficulty) const;
};
BOOST_DESCRIBE_STRUCT(DifficultyRewardConfig, (), (easyDiffcultyConfig, normalDiffcultyConfig, hardDiffcultyConfig))

struct LevelConfig {
    int id = 0;
    LevelName levelName{};
    std::string levelNameInHome;
    const Template* levelUIPrefab = nullptr; ///< its picture in the home screen's list
    const Template* prefab = nullptr;        ///< its map, which carries the LevelData
    DifficultyRewardConfig difficultyRewardConfigs;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (),
                      (id, levelName, levelNameInHome, levelUIPrefab, prefab, difficultyRewardConfigs, description))

struct LevelConfigAsset {
    std::vector<LevelConfig> levelConfigs; ///< the tutorial first

    // Of the level's first row; null when it has none.
    const LevelConfig* GetLevelConfig(LevelName level) const;
    const DifficultyConfig* GetDifficultyConfig(LevelName level, Difficulty difficulty) const;
};
BOOST_DESCRIBE_STRUCT(LevelConfigAsset, (), (levelConfigs))

} // namespace holdout

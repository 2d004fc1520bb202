/*
 * Finds a level's row by name and picks the part for one difficulty. Results point into the
 * asset's own data and stay valid only while its list is unchanged.
 */
#include "data/LevelConfig.h"

#include "data/FindRow.h"

namespace holdout {

const DifficultyConfig& DifficultyRewardConfig::Get(Difficulty difficulty) const {
    switch (difficulty) {
    case Difficulty::Hard: return hardDiffcultyConfig;
    case Difficulty::Normal: return normalDiffcultyConfig;
    default: return easyDiffcultyConfig;
    }
}

const LevelConfig* LevelConfigAsset::GetLevelConfig(LevelName level) const {
    return FindRow(levelConfigs, &LevelConfig::levelName, level);
}

const DifficultyConfig* LevelConfigAsset::GetDifficultyConfig(LevelName level, Difficulty difficulty) const {
    const LevelConfig* row = GetLevelConfig(level);
    // The row is tested first, since a level without one has no settings to refer to.
    return row ? &row->difficultyRewardConfigs.Get(difficulty) : nullptr;
}

} // namespace holdout

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Catalogues.h"
#include "data/LevelData.h"

namespace holdout {

/// Appends a line, "<file>: <entry>: <reason>", for each rule of docs/levels.md that the level breaks.
void CheckLevelRules(std::string_view file, const Qovi::Game::LevelData& level, const PoolConfigAsset& pools,
                     std::vector<std::string>& problems);

/// The same for every level of the game. A file that is missing or malformed is a line too.
void CheckLevels(std::vector<std::string>& problems);

} // namespace holdout

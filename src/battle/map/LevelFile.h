#pragma once

#include <optional>
#include <string>

#include "battle/map/LevelMap.h"

namespace holdout {

class AssetNode;

/// "levels/level07.json", under assets/.
std::string LevelFileName(int number);

/// Reads a file of the form that docs/levels.md describes, and abandons it at the first entry that makes no sense.
LevelMap ReadLevel(const AssetNode& root, int number);

/// None when the file is missing, and when it is malformed, which is an error line that names the entry.
std::optional<LevelMap> LoadLevelFile(int number);

} // namespace holdout

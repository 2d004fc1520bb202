#pragma once

#include <string>
#include <vector>

#include "data/LevelData.h"
#include "framework/Engine.h"

namespace holdout {

/// A level as its author drew it: what the battle plays on, and what the map is dressed from.
struct LevelMap {
    Qovi::Game::LevelData data;
    std::string theme;       ///< names a file of assets/config/themes/
    std::vector<Vec2i> road; ///< the paved cells
};

/// The `obstacleId` of a piece of a wall run.
inline constexpr std::string_view kWallObstacle = "wall";

} // namespace holdout

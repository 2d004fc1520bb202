#pragma once

#include <string>
#include <string_view>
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

/// The `obstacleId`s that are not filled with one of the theme's props.
inline constexpr std::string_view kWallObstacle = "wall", kTreeObstacle = "tree";

/// The shape of every tower cell.
inline constexpr std::string_view kTowerCellShape = "2x2";

} // namespace holdout

#pragma once

namespace holdout {

/// Names and measures for tools that author maps.
struct Url {
    static constexpr const char* MAP_CELL_PREFAB = "MapCell";
    static constexpr const char* OBSTACLE_CELL_PREFAB = "ObstacleCell";
    static constexpr const char* TOWER_CELL_PREFAB = "TowerCell";
    static constexpr const char* TOWER_PREFAB_FOLDER = "Tower/";
    static constexpr int MAP_BACKGROUND_SORTING_ORDER = 0;
    static constexpr int MAP_OBSTACLE_SORTING_ORDER = 1;
    static constexpr float MAP_CELL_SIZE = 1; ///< world units
};

} // namespace holdout

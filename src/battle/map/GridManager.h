#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "battle/map/ShapeDefinition.h"
#include "data/LevelData.h"

namespace holdout::Qovi::Game {

struct GridCellData {
    Vec2 worldPosition{0};      ///< its centre, in the map's frame
    bool isOccupied = false;    ///< by an obstacle
    bool isPreOccupied = false; ///< by a tower cell of any round, or by a pad
};

/// The cells of one battle's map, centred on the map's origin: x counts columns from the left, y rows from the top.
/// A cell outside the grid is an error line and counts as taken. A shape that is not registered counts as one cell.
class GridManager {
public:
    using Obstacles = std::span<const ObstacleData>;
    using Towers = std::span<const MapTowerData>;

    GridManager(int width, int height, Obstacles obstacles, Towers towers)
        : GridManager(width, height, 1, obstacles, towers) {}
    GridManager(int width, int height, float cellSize, Obstacles obstacles, Towers towers)
        : GridManager(width, height, cellSize, Vec2(0), obstacles, towers) {}
    /// The origin has no effect.
    GridManager(int width, int height, float cellSize, Vec2 origin, Obstacles obstacles, Towers towers);

    /// Indexed [x][y].
    const std::vector<std::vector<GridCellData>>& gridCells() const { return _gridCells; }
    float gridCellSize() const { return _gridCellSize; }
    bool Contains(Vec2i cell) const;

    /// The centre of a footprint whose top-left cell is (x, y).
    Vec2 GetWorldPos(int x, int y, int width, int height) const;

    bool IsOccupied(int x, int y) const;
    bool IsOccupied(std::span<const Vec2i> cells) const;
    bool IsTowerCellOccupied(int x, int y) const;
    bool IsTowerCellOccupied(std::span<const Vec2i> cells) const;

    /// Claims the first free side of a tower cell for its pad, trying top, bottom, left and right.
    TowerCellUpgradeType GetTowerCellUpgradeType(Vec2i anchor, std::string_view shapeId);
    /// What a pad on that side of a tower cell covers.
    static std::vector<Vec2i> PadCells(Vec2i anchor, std::string_view shapeId, TowerCellUpgradeType side);

private:
    const GridCellData* Probe(int x, int y) const;
    void Mark(std::span<const Vec2i> cells, bool GridCellData::*flag);

    std::vector<std::vector<GridCellData>> _gridCells;
    float _gridCellSize = 1;
};

} // namespace holdout::Qovi::Game

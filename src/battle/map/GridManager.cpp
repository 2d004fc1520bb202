/*
 * Lays out a map's cells around its origin and keeps two flags for each: obstacles set
 * `isOccupied`, tower cells and pads set `isPreOccupied`. The constructor marks both from the
 * level's data, and `GetTowerCellUpgradeType` later tests the sides of a tower cell against them
 * and claims one. Flags are not cleared here, so the order of claims affects which sides remain.
 */
#include "battle/map/GridManager.h"

#include <algorithm>

#include "battle/map/ShapeDefinitionManager.h"

namespace holdout::Qovi::Game {
namespace {

template <class Placed>
std::vector<Vec2i> CellsOf(const Placed& placed) {
    return ShapeDefinitionManager::ShapeOrDefault(placed.shapeDefinitionId).GetOccupiedCells(placed.anchorPosition);
}

// Rows count downwards, so top is -1 and bottom is the height. For a 2 by 2 cell the pad's anchor
// is (0, -1), (0, 2), (-1, 0) or (2, 0) for top, bottom, left and right. The offsets of -1 suit a
// pad one cell deep.
Vec2i PadOffset(Vec2i cellSize, TowerCellUpgradeType side) {
    switch (side) {
    case TowerCellUpgradeType::Bottom: return {0, cellSize.y};
    case TowerCellUpgradeType::Left: return {-1, 0};
    case TowerCellUpgradeType::Right: return {cellSize.x, 0};
    default: return {0, -1};
    }
}

} // namespace

GridManager::GridManager(int width, int height, float cellSize, Vec2, Obstacles obstacles, Towers towers) {
    if (width <= 0 || height <= 0) {
        Log::Error("[GridManager] 网格尺寸({}, {}) 必须大于0", width, height);
        return;
    }
    // A size of zero or less keeps the default of 1.
    if (cellSize > 0) _gridCellSize = cellSize;

    // World y grows upwards while rows count downwards, hence the swapped subtraction for y. In a
    // 5 by 3 grid of size 1 the middle is (2, 1), so cell (0, 0) lies at (-2, 1) and cell (4, 2)
    // at (2, -1).
    const Vec2 middle = Vec2(width - 1, height - 1) / 2.f;
    for (int x = 0; x < width; ++x) {
        auto& column = _gridCells.emplace_back();
        for (int y = 0; y < height; ++y) column.push_back({Vec2(x - middle.x, middle.y - y) * _gridCellSize});
    }
    for (const ObstacleData& obstacle : obstacles) Mark(CellsOf(obstacle), &GridCellData::isOccupied);
    for (const MapTowerData& tower : towers) Mark(CellsOf(tower), &GridCellData::isPreOccupied);
}

bool GridManager::Contains(Vec2i cell) const {
    // In an empty grid the test of x already fails, so `front` is not reached.
    return cell.x >= 0 && cell.x < std::ssize(_gridCells) && cell.y >= 0 && cell.y < std::ssize(_gridCells.front());
}

void GridManager::Mark(std::span<const Vec2i> cells, bool GridCellData::*flag) {
    for (const Vec2i cell : cells) {
        // Parts of a shape that stick out of the grid are skipped without an error line.
        if (Contains(cell)) _gridCells[cell.x][cell.y].*flag = true;
    }
}

Vec2 GridManager::GetWorldPos(int x, int y, int width, int height) const {
    // Moves from the centre of the top-left cell to that of the footprint: 2 by 2 shifts by half a
    // cell right and half a cell down. Only the top-left cell is checked against the grid.
    if (Contains({x, y})) return _gridCells[x][y].worldPosition + Vec2(width - 1, 1 - height) * 0.5f * _gridCellSize;
    Log::Error("[GridManager] GetWorldPos({}, {}, {}, {}) 超出网格范围", x, y, width, height);
    return Vec2(0);
}

const GridCellData* GridManager::Probe(int x, int y) const {
    if (Contains({x, y})) return &_gridCells[x][y];
    Log::Error("[GridManager] IsOccupied({}, {}) 超出网格范围", x, y);
    return nullptr;
}

bool GridManager::IsOccupied(int x, int y) const {
    const GridCellData* cell = Probe(x, y);
    return !cell || cell->isOccupied;
}

bool GridManager::IsOccupied(std::span<const Vec2i> cells) const {
    return std::ranges::any_of(cells, [this](Vec2i cell) { return IsOccupied(cell.x, cell.y); });
}

bool GridManager::IsTowerCellOccupied(int x, int y) const {
    const GridCellData* cell = Probe(x, y);
    return !cell || cell->isOccupied || cell->isPreOccupied;
}

bool GridManager::IsTowerCellOccupied(std::span<const Vec2i> cells) const {
    return std::ranges::any_of(cells, [this](Vec2i cell) { return IsTowerCellOccupied(cell.x, cell.y); });
}

std::vector<Vec2i> GridManager::PadCells(Vec2i anchor, std::string_view shapeId, TowerCellUpgradeType side) {
    const Vec2i padAnchor = anchor + PadOffset(ShapeDefinitionManager::ShapeOrDefault(shapeId).Size(), side);
    const ShapeDefinition* pad = ShapeDefinitionManager::GetTowerCellUpgradeShapeDefinition(side);
    // A side without a shape of its own gets a pad of one cell.
    return pad ? pad->GetOccupiedCells(padAnchor) : std::vector{padAnchor};
}

TowerCellUpgradeType GridManager::GetTowerCellUpgradeType(Vec2i anchor, std::string_view shapeId) {
    const auto& sides = EnumValues<TowerCellUpgradeType>();
    // Testing a side that lies off the grid logs an error line, even if a later side turns out to
    // be free.
    const auto free = std::ranges::find_if(
        sides, [&](TowerCellUpgradeType side) { return !IsTowerCellOccupied(PadCells(anchor, shapeId, side)); });
    if (free == sides.end()) Log::Error("[Qovi.Game.GridManager] 四周地块都被占用，默认返回top");

    const TowerCellUpgradeType side = free == sides.end() ? TowerCellUpgradeType::Top : *free;
    // Marked at once, so that the next tower cell finds this side taken.
    Mark(PadCells(anchor, shapeId, side), &GridCellData::isPreOccupied);
    return side;
}

} // namespace holdout::Qovi::Game

/*
 * Turns a shape's local cells into grid cells and tests whether they fit inside a grid without
 * touching occupied ones.
 */
#include "battle/map/ShapeDefinition.h"

#include <algorithm>

namespace holdout {

std::vector<Vec2i> ShapeDefinition::GetOccupiedCells(Vec2i anchorPos) const {
    if (localCells.empty()) return {anchorPos};
    std::vector<Vec2i> cells = localCells;
    for (Vec2i& cell : cells) cell += anchorPos;
    return cells;
}

bool ShapeDefinition::CanPlaceAt(int gridWidth, int gridHeight, Vec2i startPos,
                                 std::span<const Vec2i> occupiedPositions) const {
    if (localCells.empty()) {
        Log::Error("[ShapeDefinition] 未设置形状");
        return false;
    }
    // One failing cell refuses the whole shape: cells (0,0) and (1,0) placed at x = 4 in a grid 5
    // wide reach x = 5, which is outside.
    return std::ranges::all_of(GetOccupiedCells(startPos), [&](Vec2i cell) {
        const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < gridWidth && cell.y < gridHeight;
        return inside && std::ranges::find(occupiedPositions, cell) == occupiedPositions.end();
    });
}

void ShapeDefinition::Validate(const AssetNode&) {
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
}

} // namespace holdout

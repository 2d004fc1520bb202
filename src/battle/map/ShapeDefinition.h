#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/Engine.h"
#include "framework/Reflect.h"

namespace holdout {

class AssetNode;

/// The side of a tower cell on which its upgrade pad lies.
BOOST_DEFINE_ENUM_CLASS(TowerCellUpgradeType, Top, Bottom, Left, Right)

constexpr bool IsBeside(TowerCellUpgradeType side) {
    return side == TowerCellUpgradeType::Left || side == TowerCellUpgradeType::Right;
}

/// A footprint on the grid, anchored at its top-left cell. Ids read rows by columns: "1x2" is two cells wide.
struct ShapeDefinition {
    std::string shapeId;
    std::string shapeName;
    int rows = 1;
    int columns = 1;
    std::vector<Vec2i> localCells; ///< from the anchor, y downwards; none means the anchor alone

    Vec2i Size() const { return {columns, rows}; }
    std::vector<Vec2i> GetOccupiedCells(Vec2i anchorPos) const;
    bool CanPlaceAt(int gridWidth, int gridHeight, Vec2i startPos, std::span<const Vec2i> occupiedPositions = {}) const;
    /// Raises the rows and the columns to at least 1.
    void Validate(const AssetNode& node);
};
BOOST_DESCRIBE_STRUCT(ShapeDefinition, (), (shapeId, shapeName, rows, columns, localCells))

} // namespace holdout

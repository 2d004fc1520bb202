#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/map/CellMask.h"

namespace holdout {

class AssetNode;

/// The rows of characters that draw a level's map.
class LevelDrawing {
public:
    static constexpr char kGround = '.', kRoad = '=', kWall = '#', kProp = 'o', kTree = 't', kStart = '@';

    static bool IsSpawn(char symbol) { return symbol >= '1' && symbol <= '9'; }
    static bool IsTowerCell(char symbol) { return symbol >= 'A' && symbol <= 'Z'; }

    /// Leaves out the spaces, and refuses rows of unequal length.
    explicit LevelDrawing(const AssetNode& rows);

    CellBlock Bounds() const;
    /// 0 outside the map.
    char At(Vec2i cell) const;
    CellMask Where(char symbol) const;
    /// The one block that the symbol fills; none when it is absent or drawn in any other way.
    std::optional<CellBlock> BlockOf(char symbol) const;
    /// Those drawn as road, and those where something stands on a road.
    std::vector<Vec2i> RoadCells() const;

private:
    bool RoadRunsUnder(Vec2i cell, Vec2i axis) const;

    std::vector<std::string> _rows;
};

} // namespace holdout

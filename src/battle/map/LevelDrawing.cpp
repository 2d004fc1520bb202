/*
 * Answers questions about a level's drawing: the symbol at a cell, the cells or single block that
 * a symbol fills, and the cells that carry road. The constructor enforces rows of equal length, on
 * which `Bounds` relies when it takes the width from the first row.
 */
#include "battle/map/LevelDrawing.h"

#include "framework/AssetJson.h"

namespace holdout {

LevelDrawing::LevelDrawing(const AssetNode& rows) {
    for (std::size_t y = 0; y < rows.Size(); ++y) {
        std::string& row = _rows.emplace_back(rows.At(y).AsString());
        std::erase(row, ' ');
        if (row.size() != _rows[0].size()) {
            rows.At(y).Fail(fmt::format("has {} cells, but the first row has {}", row.size(), _rows[0].size()));
        }
    }
    if (_rows.empty() || _rows[0].empty()) rows.Fail("has no cells");
}

CellBlock LevelDrawing::Bounds() const { return {Vec2i(0), Vec2i(_rows[0].size(), _rows.size())}; }

char LevelDrawing::At(Vec2i cell) const { return Bounds().Contains(cell) ? _rows[cell.y][cell.x] : '\0'; }

CellMask LevelDrawing::Where(char symbol) const {
    CellMask mask(Bounds());
    for (const Vec2i cell : Bounds().Cells()) mask.Set(cell, At(cell) == symbol);
    return mask;
}

std::optional<CellBlock> LevelDrawing::BlockOf(char symbol) const {
    const std::vector<CellBlock> blocks = Where(symbol).Blocks();
    return blocks.size() == 1 ? std::optional(blocks[0]) : std::nullopt;
}

bool LevelDrawing::RoadRunsUnder(Vec2i cell, Vec2i axis) const {
    constexpr int kLongestCover = 3; // cells; anything longer lies between two roads, not on one
    int covered = 1;
    const auto nextFloor = [&](Vec2i step) {
        Vec2i next = cell + step;
        for (; At(next) && At(next) != kGround && At(next) != kRoad; next += step) ++covered;
        return At(next);
    };
    // Each walk passes over what stands here to the next floor, or to the map's edge, where `At`
    // gives 0. In "=AA=" both end on road with 2 cells covered, so the road runs under; in
    // "=AAAA=" 4 are covered, which is too long.
    const char before = nextFloor(-axis), after = nextFloor(axis);
    const auto leadsOn = [&](char floor) { return floor == kRoad || (!floor && IsSpawn(At(cell))); };
    // Only a spawn may have the map's edge in place of road, and only on one side: in "1==" the
    // road starts under the '1'.
    return covered <= kLongestCover && leadsOn(before) && leadsOn(after) && (before || after);
}

std::vector<Vec2i> LevelDrawing::RoadCells() const {
    std::vector<Vec2i> cells = Bounds().Cells();
    std::erase_if(cells, [this](Vec2i cell) {
        if (At(cell) == kGround || At(cell) == kRoad) return At(cell) == kGround;
        return !RoadRunsUnder(cell, {1, 0}) && !RoadRunsUnder(cell, {0, 1});
    });
    return cells;
}

} // namespace holdout

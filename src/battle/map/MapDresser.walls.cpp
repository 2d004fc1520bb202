/*
 * Dresses one kind of wall. The cells of the level's obstacles with the given id are gathered into
 * a mask, each marked cell gets its top and front pieces, and decorations are then laid over the
 * result. The mask has to be complete before the first piece stands, because the piece choosers
 * and the decoration both work from it.
 */
#include "battle/map/MapDresser.h"

#include "battle/map/MapCell.h"

namespace holdout {
namespace {

constexpr float kHeight = 0.5f; ///< world units
constexpr float kTopMarkChance = 0.4f, kFrontMarkChance = 0.4f, kRoofPropChance = 0.45f;

} // namespace

void MapDresser::StandWalls(Object& props, Object& environment, std::string_view obstacleId, const WallStyle& style) {
    CellMask walls(_map);
    for (const auto& obstacle : _level.data.obstacleDatas) {
        if (obstacle.obstacleId == obstacleId) walls.Set(obstacle.anchorPosition);
    }
    for (const Vec2i cell : _map.Cells()) {
        if (walls.Has(cell)) StandWallCell(props, environment, style.pieces, walls, cell);
    }
    AdornWalls(environment, style, walls);
}

/// Only the front goes among the props, and so casts a shadow.
void MapDresser::StandWallCell(Object& props, Object& environment, const WallPieces& pieces, const CellMask& walls,
                               Vec2i cell) const {
    const Vec2 centre = CentreOf(cell);
    const float foot = FootOf({cell});
    for (const int x : {-1, 1}) {
        for (const int y : {-1, 1}) {
            // The top is four quarters, raised by kHeight. Grid y runs down and world y runs up,
            // hence the minus: y = -1 puts a quarter 0.75 above the centre and y = 1 puts it 0.25
            // above.
            Stand(environment, "WallTop", pieces.Top(walls, cell, {x, y}), centre + Vec2(x / 4.f, kHeight - y / 4.f),
                  foot);
        }
        if (const Sprite* front = pieces.Front(walls, cell, x)) {
            // Under a name of its own, its shadow keeps its full width and joins that of its neighbour.
            Stand(props, "Wall", front, centre + Vec2(x / 4.f, -kHeight / 2), foot).GetObject().Add<ObstacleCell>();
        }
    }
}

void MapDresser::AdornWalls(Object& parent, const WallStyle& style, const CellMask& walls) {
    const auto adorn = [&](const std::vector<const Sprite*>& choices, float chance, CellBlock block, float lift) {
        // With no pictures to choose from, no number is drawn from _random either.
        if (choices.empty() || _random.Float() > chance) return false;
        Stand(parent, "WallMark", Deal(choices), RectOf(block).Center() + Vec2(0, lift), FootOf(block));
        return true;
    };
    // Tracks the tops still free, so that a cell carries a roof prop or a top mark but not both.
    // At each cell the roof prop tries first, since it needs a whole 2 by 2 block.
    CellMask bare = walls;
    for (const Vec2i cell : _map.Cells()) {
        if (!walls.Has(cell)) continue;
        const CellBlock roof{cell, Vec2i(2)};
        if (bare.HasAll(roof) && adorn(style.roofProps, kRoofPropChance, roof, kHeight)) bare.SetAll(roof, false);
        if (bare.Has(cell) && adorn(style.topMarks, kTopMarkChance, {cell}, kHeight)) bare.Set(cell, false);
        // Tests walls, not bare: a front mark needs only that the cell below is no wall, whatever
        // lies on top.
        if (!walls.Has(cell + Vec2i(0, 1))) adorn(style.frontMarks, kFrontMarkChance, {cell}, -kHeight / 2);
    }
}

} // namespace holdout

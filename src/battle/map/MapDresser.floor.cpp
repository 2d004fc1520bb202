/*
 * Lays all that is flat: ground, roads, kerbs, road marks, patches, decals, grass and spawn marks.
 * Lay puts each sprite on the ground layer with its Floor value as the order, so what covers what
 * does not depend on the order of calls. That order still matters for space: crossings and patches
 * claim cells in the taken mask, and each Scatter avoids those and claims more. The random steps
 * also share one stream, so swapping them gives a level another look.
 */
#include "battle/map/MapDresser.h"

#include "battle/map/SpriteOutline.h"

namespace holdout {
namespace {

constexpr Vec2i kRight{1, 0}, kDown{0, 1};
constexpr int kNarrowestMarkedRoad = 3, kWidestMarkedRoad = 6; ///< cells
constexpr float kScatterJitter = 0.25f;                        ///< world units
constexpr Vec2i kPatchSize{3, 3};                              ///< cells
constexpr int kPatchGap = 3;                                   ///< cells
constexpr float kPatchChance = 0.15f;                          ///< at each place where one fits
constexpr Color kSpawnRim = Color::Hex(0xff6058, 0.9f);
constexpr float kSpawnRimWidth = 4; ///< pixels

/// The world's y runs against the grid's.
Vec2 ToWorld(Vec2i step) { return {step.x, -step.y}; }

} // namespace

void MapDresser::LayFloor(Object& parent) {
    LayGround(parent);
    for (const CellBlock& block : _road.Blocks()) Tile(parent, _theme.road, block, Floor::Road);
    LayKerbs(parent);
    LayRoadMarks(parent, kDown);
    LayRoadMarks(parent, kRight);
    LayPatches(parent);
    // Decals go before grass, which needs the least room and fills in what they leave.
    Scatter(parent, _theme.groundDecals, Floor::GroundDecal, 3, 0.7f);
    Scatter(parent, _theme.roadDecals, Floor::RoadDecal, 3, 0.6f);
    Scatter(parent, _theme.grass, Floor::Grass, 3, 0.8f);
    LaySpawnMarks(parent);
}

SpriteRenderer& MapDresser::Lay(Object& parent, const Sprite* sprite, Vec2 position, Floor floor, float degrees) {
    Object& object = parent.AddChild("Floor");
    object.SetLocalPosition(position);
    object.SetLocalRotation(degrees);
    auto& renderer = object.Add<SpriteRenderer>(sprite);
    renderer.sortingLayer = SortingLayer::Ground;
    renderer.sortingOrder = ToInt(floor);
    return renderer;
}

// A theme without the picture simply gets no tiles. With a picture 4 units wide and no
// mapSpriteOffset, a block centred at x = 6 is offset by 1.5 tiles.
void MapDresser::Tile(Object& parent, const Sprite* sprite, CellBlock block, Floor floor) const {
    if (!sprite) return;
    const Rect rect = RectOf(block);
    SpriteRenderer& renderer = Lay(parent, sprite, rect.Center(), floor);
    renderer.mode = SpriteRenderer::Mode::Tiled;
    renderer.size = rect.Size();
    // Every block counts its tiles from one point, so the pattern carries on from one to the next.
    renderer.material.textureOffset = (rect.Center() - _level.data.mapSpriteOffset) / sprite->WorldSize();
}

/// No ground lies under another or under a road: filling the screen is what a software renderer is slowest at.
void MapDresser::LayGround(Object& parent) const {
    CellMask inside(_map), outside(_road.Bounds());
    for (const Vec2i cell : _road.Bounds().Cells())
        (_map.Contains(cell) ? inside : outside).Set(cell, !_road.Has(cell));
    // The level's own ground wins over the theme's, but only inside the map.
    const Sprite* ground = _level.data.mapSprite ? _level.data.mapSprite : _theme.ground;
    for (const CellBlock& block : inside.Blocks()) Tile(parent, ground, block, Floor::Ground);
    for (const CellBlock& block : outside.Blocks()) Tile(parent, _theme.outskirts, block, Floor::Ground);
}

void MapDresser::LayKerbs(Object& parent) const {
    const CellBlock& area = _road.Bounds();
    // Each cell looks only right and down, so an edge between two cells is handled once. Leaving
    // out the last column and row keeps those neighbours within the area.
    for (const Vec2i cell : CellBlock{area.anchor, area.size - 1}.Cells()) {
        const bool here = _road.Has(cell), right = _road.Has(cell + kRight), down = _road.Has(cell + kDown);
        const bool opposite = _road.Has(cell + kRight + kDown);
        const Vec2 centre = CentreOf(cell);
        if (here != right) Lay(parent, _theme.kerb, centre + ToWorld(kRight) / 2.f, Floor::Kerb, 90);
        if (here != down) Lay(parent, _theme.kerb, centre + ToWorld(kDown) / 2.f, Floor::Kerb);
        // Of the four cells that meet at this point, one or three are road where the kerb turns.
        // With two side by side it runs straight on.
        if ((here + right + down + opposite) % 2 == 1) {
            Lay(parent, _theme.kerbCorner, centre + ToWorld(kRight + kDown) / 2.f, Floor::KerbCorner);
        }
    }
}

void MapDresser::LayRoadMarks(Object& parent, Vec2i along) {
    const Vec2i across(along.y, along.x);
    const auto runThrough = [this](Vec2i cell, Vec2i axis) {
        return _road.Has(cell) ? 1 + _road.RunAfter(cell, axis) + _road.RunAfter(cell, -axis) : 0;
    };
    const float degrees = along == kDown ? 0 : 90;
    for (const Vec2i cell : _road.Bounds().Cells()) {
        // Starts only from the road's first cell across, so each stretch of road is marked once
        // per step along it.
        if (!_road.Has(cell) || _road.Has(cell - across)) continue;
        const int width = runThrough(cell, across);
        // The road must be longer than it is wide, which tells its direction. One 4 wide and 12
        // long is marked on the call for kDown; on the call for kRight its width reads as 12 and
        // it is skipped.
        if (width < kNarrowestMarkedRoad || width > kWidestMarkedRoad || runThrough(cell, along) <= width) continue;
        const auto opensOut = [&](Vec2i step) {
            // The next step must have road beyond both sides, as at a junction, and the road must
            // still have this width two cells back, which keeps crossings off short stubs.
            return _road.Has(cell + step - across) && _road.Has(cell + step + across * width) &&
                   runThrough(cell - step * 2, across) == width;
        };
        if (_theme.crossing && (opensOut(along) || opensOut(-along))) {
            for (int lane = 0; lane < width; ++lane) {
                Lay(parent, _theme.crossing, CentreOf(cell + across * lane), Floor::RoadMark, degrees);
                // Keeps road decals off the crossing.
                _taken.Set(cell + across * lane);
            }
        } else {
            // From the first cell's centre to the middle of the road: 1.5 cells for a width of 4.
            const Vec2 middle = CentreOf(cell) + ToWorld(across) * ((width - 1) / 2.f);
            Lay(parent, _theme.roadMark, middle, Floor::RoadMark, degrees);
        }
    }
}

void MapDresser::LayPatches(Object& parent) {
    CellMask crowded(_map);
    for (const Vec2i cell : CellBlock{Vec2i(0), _map.size - kPatchSize + 1}.Cells()) {
        const CellBlock block{cell, kPatchSize};
        if (crowded.HasAny(block) || _road.HasAny(block) || _taken.HasAny(block)) continue;
        if (_random.Float() > kPatchChance) continue;
        _taken.SetAll(block);
        // Closes a margin of 3 cells on every side, a 9x9 block in all, to further patches.
        crowded.SetAll({cell - kPatchGap, kPatchSize + 2 * kPatchGap});
        // The right side of an assignment is evaluated first, so the flip is drawn before the
        // picture is dealt. Splitting the line would change the levels' looks.
        Lay(parent, Deal(_theme.patches), RectOf(block).Center(), Floor::Patch).flipX = _random.Float() < 0.5f;
    }
}

/// Offers each square of `spacing` cells one picture, which spreads them evenly without showing a grid.
void MapDresser::Scatter(Object& parent, const std::vector<const Sprite*>& sprites, Floor floor, int spacing,
                         float chance) {
    const CellBlock& area = _road.Bounds();
    // The division drops what is left over: of 20 columns with a spacing of 3, the last 2 are
    // offered nothing.
    for (const Vec2i square : CellBlock{Vec2i(0), area.size / spacing}.Cells()) {
        Vec2i cell = area.anchor + square * spacing;
        Vec2 jitter;
        for (const int axis : {0, 1}) {
            cell[axis] += _random.Int(0, spacing);
            jitter[axis] = _random.Float(-kScatterJitter, kScatterJitter);
        }
        const CellBlock around = floor == Floor::Grass ? CellBlock{cell} : CellBlock{cell - kRight, {3, 1}};
        // A road decal needs road on all eight sides, which keeps it off the kerbs. The others
        // must lie within the map, and a ground decal also needs both its side neighbours free of
        // road.
        const bool fits = floor == Floor::RoadDecal ? _road.HasAll({cell - 1, Vec2i(3)})
                                                    : _map.Contains(cell) && !_road.HasAny(around);
        if (!fits || _taken.HasAny(around) || _random.Float() > chance) continue;
        // Only the cell itself is claimed, but decals also check the cells beside them, so no two
        // end up side by side.
        _taken.Set(cell);
        SpriteRenderer& renderer = Lay(parent, Deal(sprites), CentreOf(cell) + jitter, floor);
        renderer.flipX = _random.Float() < 0.5f;
    }
}

void MapDresser::LaySpawnMarks(Object& parent) const {
    CellMask marked(_map);
    for (const auto& round : _level.data.roundDatas) {
        for (const auto& wave : round.waveDatas) {
            // Waves often share a cell, and it gets a single mark.
            if (marked.Has(wave.spawnPos)) continue;
            marked.Set(wave.spawnPos);
            SpriteRenderer& mark = Lay(parent, _theme.spawn, CentreOf(wave.spawnPos), Floor::Spawn);
            mark.material.shader = Shader::Outline;
            mark.material.outlineColor = kSpawnRim;
            mark.GetObject().Add<SpriteOutline>().outlineWidth = kSpawnRimWidth;
        }
    }
}

} // namespace holdout

#pragma once

#include <map>
#include <string_view>

#include "battle/map/CellMask.h"
#include "battle/map/LevelMap.h"
#include "battle/map/MapTheme.h"
#include "engine/render/SpriteRenderer.h"

namespace holdout {

/// The part of the world that a block of a map's cells covers. The block may reach beyond the map.
Rect WorldRectOf(CellBlock block, Vec2i mapSize);

/// Makes the sprites of one level out of its theme's pictures.
class MapDresser {
public:
    /// `area` is what gets dressed: the map and its surroundings.
    MapDresser(const LevelMap& level, const MapTheme& theme, CellBlock area);

    void Dress(Object& root);

private:
    /// What lies flat, bottom first.
    enum class Floor { Ground, Patch, GroundDecal, Road, RoadMark, RoadDecal, Kerb, KerbCorner, Grass, Spawn };

    // ---- MapDresser.floor.cpp

    static SpriteRenderer& Lay(Object& parent, const Sprite* sprite, Vec2 position, Floor floor, float degrees = 0);
    void Tile(Object& parent, const Sprite* sprite, CellBlock block, Floor floor) const;
    void LayGround(Object& parent) const;
    void LayKerbs(Object& parent) const;
    void LayRoadMarks(Object& parent, Vec2i along);
    void LayPatches(Object& parent);
    void Scatter(Object& parent, const std::vector<const Sprite*>& sprites, Floor floor, int spacing, float chance);
    void LaySpawnMarks(Object& parent) const;
    void LayFloor(Object& parent);

    // ---- MapDresser.walls.cpp

    void StandWalls(Object& props, Object& environment, std::string_view obstacleId, const WallStyle& style);
    void StandWallCell(Object& props, Object& environment, const WallPieces& pieces, const CellMask& walls,
                       Vec2i cell) const;
    void AdornWalls(Object& parent, const WallStyle& style, const CellMask& walls);

    // ---- MapDresser.cpp

    void RunRoadsOut();

    /// `foot` is the height in the world at which it touches the ground.
    static SpriteRenderer& Stand(Object& parent, std::string_view name, const Sprite* sprite, Vec2 position,
                                 float foot);
    void StandObstacle(Object& props, Object& environment, const Qovi::Game::ObstacleData& obstacle);
    void StandProp(Object& parent, CellBlock block, const Sprite* sprite);
    void StandFence(Object& props, Object& environment) const;
    void StandScenery(Object& parent);
    void StandSceneryRow(Object& parent, float from, float to, float foot);
    void StandShrub(Object& parent, Vec2 position);

    /// Goes through all of the choices before it repeats one. Null when there are none.
    const Sprite* Deal(const std::vector<const Sprite*>& choices);
    Rect RectOf(CellBlock block) const { return WorldRectOf(block, _level.data.mapSize); }
    Vec2 CentreOf(Vec2i cell) const { return RectOf({cell}).Center(); }
    float FootOf(CellBlock block) const;
    bool TouchesRoad(const Rect& rect) const;

    const LevelMap& _level;
    const MapTheme& _theme;
    CellBlock _map;
    CellMask _road;  ///< over the whole area: a road that meets the fence runs on beyond it
    CellMask _taken; ///< kept clear of decals and grass
    RandomStream _random;
    std::map<std::vector<const Sprite*>, std::vector<const Sprite*>> _undealt;
};

} // namespace holdout

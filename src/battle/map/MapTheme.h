#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/map/WallStyle.h"
#include "engine/render/Sprite.h"
#include "framework/Engine.h"
#include "framework/OrderedMap.h"
#include "framework/Reflect.h"

namespace holdout {

class AssetNode;

/// A picture for an obstacle, with its pivot at the centre of the cells that it covers.
struct ObstaclePiece {
    const Sprite* sprite = nullptr;
    int columns = 1, rows = 1;
    std::vector<const Sprite*> others; ///< of the same shape, shown in turn with it

    Vec2i Size() const { return {columns, rows}; }
};
BOOST_DESCRIBE_STRUCT(ObstaclePiece, (), (sprite, columns, rows, others))

/// The pictures with which the maps of one region are dressed.
struct MapTheme {
    const Sprite *ground = nullptr, *outskirts = nullptr;        ///< tiled, inside and outside the fence
    const Sprite* road = nullptr;                                ///< tiled
    const Sprite *kerb = nullptr, *kerbCorner = nullptr;         ///< the kerb is one cell long and lies across
    const Sprite* roadMark = nullptr;                            ///< for a road that runs up and down
    const Sprite* crossing = nullptr;                            ///< optional: one cell of it, for the same
    const Sprite *fence = nullptr, *fenceSide = nullptr;         ///< one cell long: across, and down the right side
    const Sprite *roadblock = nullptr, *roadblockSide = nullptr; ///< optional: the same where a road runs out
    const Sprite* fencePost = nullptr;                           ///< at each corner
    const Sprite* spawn = nullptr;
    OrderedMap<std::string, WallStyle> walls; ///< by `obstacleId`
    std::vector<ObstaclePiece> obstacles;
    /// These three have their pivot at their foot, and a ground shadow of their own.
    std::vector<const Sprite*> trees, scenery, shrubs;
    std::vector<const Sprite*> grass, groundDecals, roadDecals;
    std::vector<const Sprite*> patches; ///< decals of up to 3 by 3 cells

    /// From assets/config/themes/; null, with an error line, when there is none.
    static const MapTheme* Load(std::string_view name);
    /// The theme of a level's region.
    static std::string_view NameForLevel(int number);

    /// By the last part of its sprite's name.
    const ObstaclePiece* FindPiece(std::string_view name) const;
    /// Refuses a theme that leaves the builder without a choice.
    void Validate(const AssetNode& node) const;
};
BOOST_DESCRIBE_STRUCT(MapTheme, (),
                      (ground, outskirts, road, kerb, kerbCorner, roadMark, crossing, fence, fenceSide, fencePost,
                       roadblock, roadblockSide, spawn, walls, obstacles, trees, scenery, shrubs, grass, groundDecals,
                       roadDecals, patches))

} // namespace holdout

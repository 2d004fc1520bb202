#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Engine.h"
#include "framework/Reflect.h"

namespace holdout {

class AssetNode;

/// A picture for an obstacle, with its pivot at the centre of the cells that it covers.
struct ObstaclePiece {
    const Sprite* sprite = nullptr;
    int columns = 1, rows = 1;
    bool wall = false; ///< joins up with its own kind

    Vec2i Size() const { return {columns, rows}; }
};
BOOST_DESCRIBE_STRUCT(ObstaclePiece, (), (sprite, columns, rows, wall))

/// The pictures with which the maps of one region are dressed.
struct MapTheme {
    const Sprite *ground = nullptr, *road = nullptr;     ///< tiled
    const Sprite *kerb = nullptr, *kerbCorner = nullptr; ///< the kerb is one cell long and lies across
    const Sprite* roadMark = nullptr;                    ///< for a road that runs up and down
    const Sprite *fence = nullptr, *fenceSide = nullptr; ///< one cell long: across, and up and down
    const Sprite* spawn = nullptr;
    std::vector<ObstaclePiece> obstacles;
    /// These two have their pivot at their foot, and a ground shadow of their own.
    std::vector<const Sprite*> trees, scenery;
    std::vector<const Sprite*> grass, groundDecals, roadDecals;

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
                      (ground, road, kerb, kerbCorner, roadMark, fence, fenceSide, spawn, obstacles, trees, scenery,
                       grass, groundDecals, roadDecals))

} // namespace holdout

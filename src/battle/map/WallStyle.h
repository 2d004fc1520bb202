#pragma once

#include <vector>

#include "battle/map/CellMask.h"
#include "engine/render/Sprite.h"
#include "framework/Reflect.h"

namespace holdout {

class AssetNode;

/// A free-standing wall of 2 by 2 cells and its inner corners, cut into squares of half a cell from which a wall of any
/// shape is put together.
class WallPieces {
public:
    /// `block` shows the top with the front below it; `nooks` is one cell of top with an inner corner at each corner.
    static WallPieces Cut(const Sprite* block, const Sprite* nooks);

    /// The quarter of a cell's top towards `corner`, of which each part is -1 or 1.
    const Sprite* Top(const CellMask& walls, Vec2i cell, Vec2i corner) const;
    /// The left (-1) or right (1) half of a cell's front. Null where another wall hides it.
    const Sprite* Front(const CellMask& walls, Vec2i cell, int side) const;

private:
    std::vector<const Sprite*> _block, _nooks;
};

/// From `[block, nooks]`.
void ReadAsset(const AssetNode& node, WallPieces& out);

/// The look of obstacles that join up with their own kind.
struct WallStyle {
    WallPieces pieces;
    std::vector<const Sprite*> topMarks, frontMarks; ///< each within one cell's top or front
    std::vector<const Sprite*> roofProps;            ///< stand where four cells meet

    void Validate(const AssetNode& node) const;
};
BOOST_DESCRIBE_STRUCT(WallStyle, (), (pieces, topMarks, frontMarks, roofProps))

} // namespace holdout

/*
 * Cuts two pictures into squares of half a cell and picks one for each part of a wall by looking
 * at which neighbouring cells are walls too.
 */
#include "battle/map/WallStyle.h"

#include "battle/map/SpriteSlicingUtility.h"
#include "framework/AssetJson.h"

namespace holdout {
namespace {

// The block is cut into five rows of four: rows 0 to 3 are the top, row 4 is the front.
constexpr int kColumns = 4, kFrontRow = 4;

/// The column or row of the block's top that shows one half of a cell: an outer one, unless the wall goes on that way.
int SliceFor(int side, bool joined) {
    // A joined left half takes slice 2, the left half of the block's second cell, which has a
    // neighbour on its left. A joined right half takes slice 1 for the same reason.
    if (side < 0) return joined ? 2 : 0;
    return joined ? 1 : 3;
}

} // namespace

WallPieces WallPieces::Cut(const Sprite* block, const Sprite* nooks) {
    using Qovi::Game::SpriteSlicingUtility;
    WallPieces pieces;
    pieces._block = SpriteSlicingUtility::SliceSprite(block, kFrontRow + 1, kColumns);
    pieces._nooks = SpriteSlicingUtility::SliceSprite(nooks, 2, 2);
    return pieces;
}

const Sprite* WallPieces::Top(const CellMask& walls, Vec2i cell, Vec2i corner) const {
    const bool joinedX = walls.Has(cell + Vec2i(corner.x, 0)), joinedY = walls.Has(cell + Vec2i(0, corner.y));
    // Walls on both sides but none on the diagonal make an inner corner. Corner (1, -1) gives 0 *
    // 2 + 1, nook 1.
    if (joinedX && joinedY && !walls.Has(cell + corner)) return _nooks[(corner.y > 0) * 2 + (corner.x > 0)];
    return _block[SliceFor(corner.y, joinedY) * kColumns + SliceFor(corner.x, joinedX)];
}

const Sprite* WallPieces::Front(const CellMask& walls, Vec2i cell, int side) const {
    if (walls.Has(cell + Vec2i(0, 1))) return nullptr;
    return _block[kFrontRow * kColumns + SliceFor(side, walls.Has(cell + Vec2i(side, 0)))];
}

void ReadAsset(const AssetNode& node, WallPieces& out) {
    std::vector<const Sprite*> pictures;
    ReadAsset(node, pictures);
    if (pictures.size() != 2 || !pictures[0] || !pictures[1]) node.Fail("needs two pictures");
    out = WallPieces::Cut(pictures[0], pictures[1]);
}

void WallStyle::Validate(const AssetNode& node) const { node.Require(node.Has("pieces"), "pieces", "is missing"); }

} // namespace holdout

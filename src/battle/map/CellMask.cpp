/*
 * Handles rectangles and sets of grid cells. `Index` does not check its cell; `Has` and `Set` test
 * the bounds first, so outside cells read as absent and writes to them are dropped.
 */
#include "battle/map/CellMask.h"

#include <algorithm>

namespace holdout {

std::vector<Vec2i> CellBlock::Cells() const {
    std::vector<Vec2i> cells;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) cells.push_back(anchor + Vec2i(x, y));
    }
    return cells;
}

bool CellBlock::Contains(Vec2i cell) const {
    const Vec2i local = cell - anchor;
    return local.x >= 0 && local.y >= 0 && local.x < size.x && local.y < size.y;
}

std::size_t CellMask::Index(Vec2i cell) const {
    const Vec2i local = cell - _bounds.anchor;
    // Row by row: in bounds 4 wide, the local cell (1, 2) has index 2 * 4 + 1 = 9.
    return local.y * _bounds.size.x + local.x;
}

bool CellMask::HasAll(CellBlock block) const {
    return std::ranges::all_of(block.Cells(), [this](Vec2i cell) { return Has(cell); });
}

bool CellMask::HasAny(CellBlock block) const {
    return std::ranges::any_of(block.Cells(), [this](Vec2i cell) { return Has(cell); });
}

void CellMask::Set(Vec2i cell, bool present) {
    if (_bounds.Contains(cell)) _cells[Index(cell)] = present;
}

void CellMask::SetAll(CellBlock block, bool present) {
    for (const Vec2i cell : block.Cells()) Set(cell, present);
}

int CellMask::RunAfter(Vec2i cell, Vec2i step) const {
    int length = 0;
    while (Has(cell += step)) ++length;
    return length;
}

std::vector<CellBlock> CellMask::Blocks() const {
    std::vector<CellBlock> blocks;
    CellMask left = *this;
    for (const Vec2i cell : _bounds.Cells()) {
        if (!left.Has(cell)) continue;
        // Cells come in reading order, so this one is the top-left of a new block, which grows
        // right first and then down by full rows. For (0, 0), (1, 0) and (0, 1) the first block is
        // 2 by 1, since (1, 1) is missing, and (0, 1) becomes a second.
        CellBlock block{cell, {1 + left.RunAfter(cell, {1, 0}), 1}};
        while (left.HasAll({cell + Vec2i(0, block.size.y), {block.size.x, 1}})) ++block.size.y;
        left.SetAll(block, false);
        blocks.push_back(block);
    }
    return blocks;
}

} // namespace holdout

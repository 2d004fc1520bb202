#pragma once

#include <vector>

#include "framework/Engine.h"

namespace holdout {

/// A rectangle of grid cells.
struct CellBlock {
    Vec2i anchor{0}; ///< its top-left cell
    Vec2i size{1};

    /// Row by row.
    std::vector<Vec2i> Cells() const;
    bool Contains(Vec2i cell) const;
    bool operator==(const CellBlock&) const = default;
};

/// A set of the cells of one block. Cells outside the block are never in it.
class CellMask {
public:
    explicit CellMask(CellBlock bounds) : _bounds(bounds), _cells(bounds.Cells().size()) {}

    const CellBlock& Bounds() const { return _bounds; }
    bool Has(Vec2i cell) const { return _bounds.Contains(cell) && _cells[Index(cell)]; }
    bool HasAll(CellBlock block) const;
    bool HasAny(CellBlock block) const;
    void Set(Vec2i cell, bool present = true);
    void SetAll(CellBlock block, bool present = true);

    /// How many cells follow `cell` in that direction without a gap.
    int RunAfter(Vec2i cell, Vec2i step) const;
    /// The set as a few blocks that do not overlap.
    std::vector<CellBlock> Blocks() const;

private:
    std::size_t Index(Vec2i cell) const;

    CellBlock _bounds;
    std::vector<bool> _cells;
};

} // namespace holdout

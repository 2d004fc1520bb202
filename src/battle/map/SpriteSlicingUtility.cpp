/*
 * Cuts a sprite into equal pieces by copying it and narrowing the copy's rectangle, and offers
 * helpers to cut by a shape's rows and columns, to fetch a piece and to check the count. Pieces
 * lie in one flat list, row after row, and the helpers depend on that order. Beyond a single cell,
 * each call creates new sprites, so a caller that needs the same cut again should keep the list.
 */
#include "battle/map/SpriteSlicingUtility.h"

namespace holdout::Qovi::Game {

std::vector<const Sprite*> SpriteSlicingUtility::SliceSprite(const Sprite* originalSprite, int rows, int columns) {
    if (!originalSprite) {
        Log::Warning("SpriteSlicingUtility: 原始图片为空");
        return {};
    }
    if (rows <= 0 || columns <= 0) {
        Log::Warning("SpriteSlicingUtility: 无效的行列数 - rows: {}, columns: {}", rows, columns);
        return {originalSprite};
    }
    // The whole sprite serves as its only piece, under its own name without a row and column
    // suffix.
    if (rows == 1 && columns == 1) return {originalSprite};

    const Vec2 size = originalSprite->Size() / Vec2(columns, rows);
    std::vector<const Sprite*> pieces;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Sprite piece = *originalSprite;
            piece.name = fmt::format("{}_r{}_c{}", originalSprite->name, row, column);
            // The minimum moves first, since the maximum is measured from it. A sprite 200 by 100
            // cut into 1 row and 2 columns has pieces of 100 by 100, and column 1 starts 100
            // further right.
            piece.rect.min += Vec2(column, row) * size;
            piece.rect.max = piece.rect.min + size;
            // The border was measured for the whole picture and does not fit a piece of it.
            piece.border = {};
            pieces.push_back(Sprite::Create(std::move(piece)));
        }
    }
    Log::Info("[SpriteSlicingUtility] 已切割图片: {}, rows: {}, columns: {}", originalSprite->name, rows, columns);
    return pieces;
}

std::vector<const Sprite*> SpriteSlicingUtility::SliceSpriteByShape(const Sprite* originalSprite,
                                                                    const ShapeDefinition* shapeDefinition) {
    if (shapeDefinition) return SliceSprite(originalSprite, shapeDefinition->rows, shapeDefinition->columns);
    Log::Warning("SpriteSlicingUtility: 形状定义为空");
    return {originalSprite};
}

const Sprite* SpriteSlicingUtility::GetSubSpriteAt(std::span<const Sprite* const> subSprites, int row, int column,
                                                   int totalColumns) {
    // The bounds test covers the index alone, so column must stay below totalColumns: with 3
    // columns, row 0 and column 3 would give index 3, the first piece of row 1.
    const int index = row * totalColumns + column;
    return index >= 0 && index < std::ssize(subSprites) ? subSprites[index] : nullptr;
}

bool SpriteSlicingUtility::ValidateSubSprites(std::span<const Sprite* const> subSprites,
                                              const ShapeDefinition* shapeDefinition) {
    return shapeDefinition &&
           std::ssize(subSprites) == std::ptrdiff_t{shapeDefinition->rows} * shapeDefinition->columns;
}

} // namespace holdout::Qovi::Game

#pragma once

#include <span>
#include <vector>

#include "battle/map/ShapeDefinition.h"
#include "engine/render/Sprite.h"

namespace holdout::Qovi::Game {

/// Cuts a sprite into a grid of sprites on the same texture. The pieces are listed row by row from the top left, and
/// each has its pivot at the same fraction of itself as the whole.
class SpriteSlicingUtility {
public:
    static std::vector<const Sprite*> SliceSprite(const Sprite* originalSprite, int rows, int columns);
    static std::vector<const Sprite*> SliceSpriteByShape(const Sprite* originalSprite,
                                                         const ShapeDefinition* shapeDefinition);
    static const Sprite* GetSubSpriteAt(std::span<const Sprite* const> subSprites, int row, int column,
                                        int totalColumns);
    static bool ValidateSubSprites(std::span<const Sprite* const> subSprites, const ShapeDefinition* shapeDefinition);
};

} // namespace holdout::Qovi::Game

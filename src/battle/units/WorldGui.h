// Pieces of canvas that stand in the world. They are laid out in points, on an object scaled by `kUnitsPerPoint`.
#pragma once

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout::WorldGui {

/// Makes a point about as large as one of the screen canvas.
inline constexpr float kUnitsPerPoint = 0.015f;

/// Makes the object a bar of that width in points, and answers its fill.
Image& DressHealthBar(Object& bar, float width, std::string_view fillSprite);
/// White, with an ink outline.
Text& AddNumber(Object& object, float size);

} // namespace holdout::WorldGui

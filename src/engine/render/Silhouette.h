#pragma once

#include "engine/render/Painter.h"

namespace engine {

/// The sprite's shape over `area` in one flat colour, without what is half transparent in the picture.
void DrawSilhouette(Painter& painter, const Affine& matrix, const Sprite& sprite, const Rect& area, Color color);

} // namespace engine

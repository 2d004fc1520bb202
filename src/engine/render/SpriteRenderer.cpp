/*
 * Draws the sprite with its object's world matrix, mirrored by negating an axis, through the
 * painter call that the mode selects. Simple mode uses the sprite's own mesh and pays no heed to
 * `size`; sliced mode does not pass on the material.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Object.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    Affine matrix = GetObject().WorldMatrix();
    if (flipX) matrix.x = -matrix.x;
    if (flipY) matrix.y = -matrix.y;

    const Vec2 pivot = GetObject().Pivot();
    // A pivot of (0.5, 0) and a size of (2, 3) give an area from (-1, 0) to (1, 3).
    const Rect area{-pivot * size, (1.f - pivot) * size};
    switch (mode) {
    case Mode::Simple: painter.DrawMesh(matrix, *sprite, color, &material); break;
    case Mode::Sliced: painter.DrawSliced(matrix, *sprite, area, 1 / sprite->pixelsPerUnit, color); break;
    case Mode::Tiled: painter.DrawTiled(matrix, *sprite, area, 1 / sprite->pixelsPerUnit, color, &material); break;
    }
}

} // namespace engine

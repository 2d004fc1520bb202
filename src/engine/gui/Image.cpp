/*
 * Paints a rectangle as a flat fill, a stretched sprite, a nine-slice or tiles. Paint first
 * rejects what would not show, then picks the sprite and fits its shape, and last applies the fill
 * amount in the way the mode needs.
 */
#include "engine/gui/Image.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

bool HasBorder(const Sprite& sprite) {
    return sprite.border.left + sprite.border.top + sprite.border.right + sprite.border.bottom > 0;
}

Rect FilledPart(float amount) { return {{0, 0}, {Clamp01(amount), 1}}; }

// Maps a 0..1 rectangle into the area: amount 0.25 of a 200-wide area keeps its left 50 units.
Rect PartOf(const Rect& area, const Rect& fraction) {
    return {area.min + area.Size() * fraction.min, area.min + area.Size() * fraction.max};
}

Rect FitInside(const Rect& area, Vec2 shape) {
    // The smaller ratio wins: a 50x50 shape in a 200x100 area has ratios 4 and 2, and becomes
    // 100x100.
    const Vec2 ratio = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(ratio.x, ratio.y));
}

} // namespace

void Image::SetNativeSize() {
    if (sprite) GetObject().SetSize(sprite->Size());
}

void Image::Paint(Painter& painter, Color tint) {
    const Color shade = color * tint;
    const Affine& matrix = GetObject().WorldMatrix();
    Rect area = GetObject().LocalRect();
    // The negated comparison also rejects a NaN fill. An empty area must stop here, as PaintSliced
    // divides by its width.
    if (shade.a <= 0 || !(fillAmount > 0) || area.Empty() || !painter.Sees(matrix.Bounds(area))) return;

    const Sprite* picture = overrideSprite ? overrideSprite : sprite;
    const Rect part = FilledPart(fillAmount);
    if (!picture) {
        if (!preserveAspect) painter.Fill(matrix, PartOf(area, part), shade);
        return;
    }
    // Fitted before the fill is applied, so the amount is a share of the visible picture, not of
    // the whole rectangle.
    if (preserveAspect) area = FitInside(area, picture->Size());

    if (mode == Mode::Tiled) {
        painter.DrawTiled(matrix, *picture, PartOf(area, part), unitsPerPixel, shade, &material);
    } else if (mode == Mode::Sliced && HasBorder(*picture)) {
        PaintSliced(painter, *picture, area, shade);
    } else {
        painter.DrawSprite(matrix, *picture, area, shade, &material, part);
    }
}

void Image::PaintSliced(Painter& painter, const Sprite& picture, const Rect& area, Color shade) const {
    // A thin bar gets smaller corners, not flattened ones, and is never shorter than its two ends.
    const Vec2 ends(picture.border.left + picture.border.right, picture.border.top + picture.border.bottom);
    // One scale serves both axes, so corners keep their shape: borders of 20 and 20 in a bar 10
    // high give at most 10 / 40 = 0.25.
    float scale = unitsPerPixel;
    for (int axis : {0, 1}) {
        if (ends[axis] > 0) scale = std::min(scale, area.Size()[axis] / ends[axis]);
    }
    // With ends of 40 units at scale 1 in a width of 100, the amount never drops below 0.4.
    const float amount = std::max(fillAmount, ends.x * scale / area.Size().x);
    painter.DrawSliced(GetObject().WorldMatrix(), picture, PartOf(area, FilledPart(amount)), scale, shade);
}

} // namespace engine

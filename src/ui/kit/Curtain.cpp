#include "ui/kit/Curtain.h"

#include "engine/render/Painter.h"
#include "ui/kit/Theme.h"

namespace holdout {
namespace {

/// Of the hole picture's side: the diameter of its circle, and what is drawn, clear of the picture's soft edge.
constexpr float kCircle = 480.f / 512, kDrawn = 496.f / 512;
/// The middle of the ring's line: how far inside its rectangle, and the radius of its corners.
constexpr float kRingInset = 7, kRingCorner = 24;

} // namespace

void Curtain::OpenInside(Object& ring) {
    hole = ring;
    _isRing = true;
}

void Curtain::Paint(Painter& painter, Color tint) {
    const Color shade = color * tint;
    const Rect whole = GetObject().WorldRect();
    Rect opening = hole && hole->ActiveInHierarchy() ? hole->WorldRect() : Rect();
    const Sprite* picture = Sprite::Find(Theme::kHole);
    if (opening.Empty() || !picture) return painter.Fill({}, whole, shade);

    Vec2 radius = opening.Size() / 2.f;
    if (_isRing) {
        opening = opening.Grown(-kRingInset * hole->WorldScale().x);
        radius = kRingCorner * hole->WorldScale();
    }
    // Each corner is a quarter of the picture.
    for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec2 center = opening.Center() + side * (opening.Size() / 2.f - radius);
        const Rect quarter = Rect::Around(0.5f + side * kDrawn / 4.f, Vec2(kDrawn / 2));
        painter.DrawSprite({}, *picture, Rect::Around(center, 2.f * radius / kCircle), shade, nullptr, quarter);
    }
    const Rect gap = Rect::Around(opening.Center(), opening.Size() + 2.f * radius * (kDrawn / kCircle - 1));
    for (const Rect& side : {Rect{whole.min, {whole.max.x, gap.min.y}}, Rect{{whole.min.x, gap.max.y}, whole.max},
                             Rect{{whole.min.x, gap.min.y}, {gap.min.x, gap.max.y}},
                             Rect{{gap.max.x, gap.min.y}, {whole.max.x, gap.max.y}}}) {
        if (!side.Empty()) painter.Fill({}, side, shade);
    }
}

} // namespace holdout

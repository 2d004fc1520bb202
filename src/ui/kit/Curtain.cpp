#include "ui/kit/Curtain.h"

#include "engine/render/Painter.h"
#include "ui/kit/Theme.h"

namespace holdout {
namespace {

/// Of the hole picture's side: the diameter of its circle, and what is drawn, clear of the picture's soft edge.
constexpr float kCircle = 480.f / 512, kDrawn = 496.f / 512;

} // namespace

void Curtain::Paint(Painter& painter, Color tint) {
    const Color shade = color * tint;
    const Rect whole = GetObject().WorldRect();
    const Rect oval = hole && hole->ActiveInHierarchy() ? hole->WorldRect() : Rect();
    const Sprite* picture = Sprite::Find(Theme::kHole);
    if (oval.Empty() || !picture) return painter.Fill({}, whole, shade);

    const Rect area = Rect::Around(oval.Center(), oval.Size() / kCircle);
    const Rect gap = Rect::Around(oval.Center(), area.Size() * kDrawn);
    painter.DrawSprite({}, *picture, area, shade, nullptr, Rect::Around(Vec2(0.5f), Vec2(kDrawn)));
    for (const Rect& side : {Rect{whole.min, {whole.max.x, gap.min.y}}, Rect{{whole.min.x, gap.max.y}, whole.max},
                             Rect{{whole.min.x, gap.min.y}, {gap.min.x, gap.max.y}},
                             Rect{{gap.max.x, gap.min.y}, {whole.max.x, gap.max.y}}}) {
        if (!side.Empty()) painter.Fill({}, side, shade);
    }
}

} // namespace holdout

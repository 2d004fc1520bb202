#pragma once

#include "engine/gui/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A sprite on a canvas; without one, a flat rectangle of its colour.
class Image final : public Graphic {
public:
    enum class Mode {
        Simple, ///< The whole sprite is stretched.
        Sliced, ///< The same, but a sprite with a nine-slice border keeps that border's size.
        Tiled,  ///< Repeats, shifted by the material's texture offset.
    };

    explicit Image(const Sprite* picture = nullptr) : sprite(picture) { catchesInput = true; }

    const Sprite* sprite;
    /// Shown in place of `sprite` while set.
    const Sprite* overrideSprite = nullptr;
    Mode mode = Mode::Sliced;
    /// Canvas units to a pixel of a border or a tile.
    float unitsPerPixel = 1;
    /// Fits the sprite's shape inside the rectangle, centred. Without a sprite, nothing is drawn then.
    bool preserveAspect = false;

    /// 0..1, from the left. A nine-slice bar gets shorter and keeps its round end; any other picture is cut.
    float fillAmount = 1;

    /// One canvas unit to a pixel of the sprite; nothing without one.
    void SetNativeSize();

    void Paint(Painter& painter, Color tint) override;

private:
    void PaintSliced(Painter& painter, const Sprite& picture, const Rect& area, Color shade) const;
};

} // namespace engine

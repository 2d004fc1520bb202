#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

class Device;

/// A character and where its pen position on the baseline is.
struct PlacedGlyph {
    char32_t character;
    Vec2 position;
};

/// Collects a frame's quads, back to front, into as few batches as it can. Each call takes shapes in some local
/// space, y upwards, and the matrix from there to the current view's space.
class Painter {
public:
    /// `Screen` makes the one painter, and hands it to the renderers.
    explicit Painter(Device& device);
    ~Painter();

    /// From the space of the following calls to screen points: the camera's map, or none for the screen canvas.
    void SetView(const Affine& toScreen);
    /// Whether anything of a rectangle of the view's space could be seen.
    bool Sees(const Rect& bounds) const;

    /// Cuts what follows to a rectangle of the view's space, within any earlier one.
    void PushClip(const Rect& bounds);
    void PopClip();

    void Fill(const Affine& matrix, const Rect& area, Color color);
    /// The sprite stretched over `area`. `part` is the fraction of both that is shown, for filled bars.
    void DrawSprite(const Affine& matrix, const Sprite& sprite, const Rect& area, Color color,
                    const Material* material = nullptr, const Rect& part = {Vec2(0), Vec2(1)});
    /// The sprite at its own size in world units, as its mesh stands.
    void DrawMesh(const Affine& matrix, const Sprite& sprite, Color color, const Material* material = nullptr);
    /// Nine-slice; a pixel of the border measures `unitsPerPixel`, and less where the area is too small for it.
    void DrawSliced(const Affine& matrix, const Sprite& sprite, const Rect& area, float unitsPerPixel, Color color);
    /// A repeating sprite over `area`, its tiles counted from the local origin and shifted by the material's offset.
    void DrawTiled(const Affine& matrix, const Sprite& sprite, const Rect& area, float unitsPerPixel, Color color,
                   const Material* material = nullptr);
    /// A strip with smooth edges through points of the view's space, closed if the last point is the first.
    void DrawLine(std::span<const Vec2> points, float width, Color color, const Material& material);
    /// Every outline first and then every face, so that an outline never covers a neighbour. The width is outwards.
    void DrawGlyphs(const Affine& matrix, std::span<const PlacedGlyph> glyphs, float size, Color color,
                    float outlineWidth, Color outlineColor);

    struct Impl;
    Impl& GetImpl() const { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace engine

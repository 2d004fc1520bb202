#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// A corner of a sprite's mesh.
struct SpriteVertex {
    Vec2 position{0}; ///< World units from the pivot.
    Vec2 uv{0};
    Vec2 uv2{0};                    ///< For the outline shader: x is the outline's width in pixels.
    std::array<float, 4> tangent{}; ///< For the outline shader: the sprite's least and greatest u and v.
};

/// A named rectangle of a texture. Sprites last for the process and are held by plain pointer.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;        ///< Pixels of the texture, from its top left corner.
    Vec2 pivot{0.5f}; ///< Fraction of the rectangle, from its lower left corner.
    float pixelsPerUnit = 100;
    Insets border; ///< Nine-slice border, in pixels.
    /// What a `SpriteRenderer` draws: four corners, anticlockwise from the lower left. Editing it changes every
    /// renderer of this sprite.
    mutable std::array<SpriteVertex, 4> mesh;

    Vec2 Size() const { return rect.Size(); }
    Vec2 WorldSize() const { return rect.Size() / pixelsPerUnit; }

    /// From the atlas; null, silently, when there is none of that name.
    static const Sprite* Find(std::string_view name);
    /// The same, but a missing sprite is an error line.
    static const Sprite* Get(std::string_view name);
    /// Makes a sprite at run time, filling in its mesh.
    static const Sprite* Create(Sprite description);
};

} // namespace engine

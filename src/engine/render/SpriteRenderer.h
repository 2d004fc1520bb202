#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in the world.
class SpriteRenderer final : public Renderer {
public:
    enum class Mode { Simple, Sliced, Tiled };

    explicit SpriteRenderer(const Sprite* picture = nullptr) : sprite(picture) {}

    const Sprite* sprite;
    Material material;
    Mode mode = Mode::Simple;
    /// World units, when sliced or tiled. It is laid out around the object's pivot, so a bar that grows upwards
    /// sits on an object with the pivot `Anchor::Bottom`.
    Vec2 size{1};
    bool flipX = false, flipY = false;

    void Draw(Painter& painter) override;
};

} // namespace engine

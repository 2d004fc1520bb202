#pragma once

#include <array>

#include "engine/render/SpriteRenderer.h"
#include "framework/Engine.h"

namespace holdout {

/// Widens the mesh of its object's sprite and hands the outline shader its width, for as long as the object lives.
/// The mesh is shared, so every renderer of that sprite is affected; where several outline one sprite, the first
/// widens it and the last restores it.
class SpriteOutline final : public Component {
public:
    float outlineWidth = 0; ///< pixels

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    using Vertices = std::array<Vec2, 4>;

    Vertices ExpandVertices(const Vertices& vertices, float len) const;
    static bool CompareByAngle(Vec2 a, Vec2 b) { return AngleOf(a) < AngleOf(b); }
    void WritePositions(const Vertices& positions) const;
    void WriteShaderAttributes() const;

    Ref<SpriteRenderer> spriteRenderer;
    const Sprite* sprite = nullptr;
    Vertices originalVertices{};
    float ppu = 0; ///< world units to a pixel
};

} // namespace holdout

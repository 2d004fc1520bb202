#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a strip through points of the world. The material's texture repeats along it, once per world unit.
/// Each texture costs a draw call, so lines that look alike should share theirs.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec2> points;
    float width = 0.1f;
    Material material;

    void Draw(Painter& painter) override;
};

} // namespace engine

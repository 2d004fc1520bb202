#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a strip through points of the world. The material's texture repeats along it, once per world unit.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec2> points;
    float width = 0.1f;
    Material material;

    void Draw(Painter& painter) override;
};

} // namespace engine

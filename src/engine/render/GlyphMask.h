#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// How much of each pixel a character covers, 0 to 255, top row first.
struct GlyphMask {
    Vec2i size{0};
    Vec2i topLeft{0}; ///< From the pen position, y upwards.
    std::vector<std::uint8_t> coverage;

    /// Of no size for a blank. `size` is the font size in pixels.
    static GlyphMask Render(char32_t character, float size);
    /// The shape grown by `radius` pixels all round, with round corners.
    GlyphMask Grown(float radius) const;
};

} // namespace engine

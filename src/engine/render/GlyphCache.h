#pragma once

#include <unordered_map>

#include "engine/render/GlyphMask.h"
#include "engine/render/QuadBatch.h"

namespace engine {

/// Keeps rendered characters and their outlines on the device's glyph page. When the page is full it draws what
/// the batch has gathered and starts the page afresh, so it never runs out.
class GlyphCache {
public:
    /// Pixels. Larger text is magnified.
    static constexpr float kLargestSize = 256;

    struct Glyph {
        Rect area; ///< Pixels from the pen position, y upwards. Empty for a blank.
        Rect uv;
    };

    GlyphCache(Device& device, QuadBatch& batch);

    /// Both in pixels; an outline of 0 gives the face. Add the glyph to the batch before asking for the next.
    Glyph Get(char32_t character, float size, float outline);
    /// A point of the page that is always solid white.
    static Vec2 WhiteUv();

private:
    /// A row of cells of one height.
    struct Shelf {
        Vec2i next;
        int height;
    };

    Glyph Store(const GlyphMask& mask);
    std::optional<Vec2i> Allocate(Vec2i cell);
    void Clear();

    Device& _device;
    QuadBatch& _batch;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<Shelf> _shelves;
};

} // namespace engine

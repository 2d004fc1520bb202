#pragma once

#include "engine/render/GlyphCache.h"
#include "engine/render/Painter.h"

namespace engine {

/// What the painter works with, and what the screen needs of it to begin and end a frame.
struct Painter::Impl {
    explicit Impl(Device& target) : device(target), batch(target), glyphs(target, batch) {}

    Device& device;
    QuadBatch batch;
    GlyphCache glyphs;
    Affine view;
};

} // namespace engine

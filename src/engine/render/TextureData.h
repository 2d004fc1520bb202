#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Texture.h"

namespace engine {

/// Laid out like a `Pixel`, with premultiplied alpha: what the atlas files and the graphics device hold.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// The renderer's own view of a texture.
struct Texture::Impl {
    Vec2i size{0};
    Wrap wrap = Wrap::Clamp;
    std::vector<Pixel> pixels;  ///< Of a texture made at run time.
    std::filesystem::path file; ///< Of one from the atlas, whose texels are not kept in memory.
    std::optional<int> page;    ///< Its layer in the device's shared texture, if it is an atlas page.
    unsigned deviceName = 0;    ///< Otherwise its own texture there, once it has been sent.
    bool drawnLately = false;   ///< Since the device last let go of idle textures.

    /// The block lies inside the texture. Empty if the file cannot be read.
    std::vector<Texel> ReadTexels(Vec2i topLeft, Vec2i block) const;
};

} // namespace engine

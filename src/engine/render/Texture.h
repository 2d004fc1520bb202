#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Eight bits a channel, straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, filtered bilinearly and sent to the graphics device when first drawn. Rows run from the
/// top, and so does the texture coordinate v.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    static std::shared_ptr<Texture> Create(Vec2i size, std::vector<Pixel> pixels, Wrap wrap = Wrap::Clamp);
    ~Texture();

    Vec2i Size() const;
    /// Empty when the block is not inside the texture or cannot be read.
    std::vector<Pixel> ReadPixels(Vec2i topLeft, Vec2i size) const;

    struct Impl;
    explicit Texture(std::unique_ptr<Impl> impl);
    Impl& GetImpl() const { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace engine

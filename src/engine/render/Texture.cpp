/*
 * A texture holds either straight pixels in memory or the path of a file of premultiplied texels,
 * and an empty path tells the two apart. ReadTexels and ReadPixels serve both kinds, converting
 * when the stored form is not the one asked for.
 */
#include "engine/render/Texture.h"

#include <fstream>
#include <stdexcept>

#include "engine/render/Device.h"
#include "engine/render/TextureData.h"

namespace engine {
namespace {

Texel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest: 200 at alpha 127 is 99.6 and becomes 100.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Pixel Straight(Texel texel) {
    // Alpha 0 would divide by zero, and no colour is left to recover.
    if (texel.a == 0) return {};
    // The way back is not exact: 200 at alpha 127 was stored as 100 and returns as 201. A channel
    // must not exceed alpha, or the result can pass 255 and wrap.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * 255 + texel.a / 2) / texel.a); };
    return {scaled(texel.r), scaled(texel.g), scaled(texel.b), texel.a};
}

std::vector<Pixel> CopyBlock(const Texture::Impl& texture, Vec2i topLeft, Vec2i block) {
    std::vector<Pixel> pixels;
    for (std::ptrdiff_t y = topLeft.y; y < topLeft.y + block.y; ++y) {
        const auto row = texture.pixels.begin() + y * texture.size.x + topLeft.x;
        pixels.insert(pixels.end(), row, row + block.x);
    }
    return pixels;
}

} // namespace

std::vector<Texel> Texture::Impl::ReadTexels(Vec2i topLeft, Vec2i block) const {
    std::vector<Texel> texels(static_cast<size_t>(block.x) * block.y);
    if (file.empty()) {
        std::ranges::transform(CopyBlock(*this, topLeft, block), texels.begin(), Premultiplied);
        return texels;
    }
    constexpr std::streamsize kBytes = sizeof(Texel);
    std::ifstream stream(file, std::ios::binary);
    for (std::streamoff y = 0; y < block.y; ++y) {
        // The file is bare rows from the top with no header, so a texel's offset follows from its
        // position alone. The sum is already a wide integer, which keeps large offsets from
        // overflowing an int.
        stream.seekg(((topLeft.y + y) * size.x + topLeft.x) * kBytes);
        stream.read(reinterpret_cast<char*>(&texels[y * block.x]), block.x * kBytes);
    }
    // A failed open or a short read leaves the stream failed through the later rows, so one test
    // at the end covers the whole block.
    if (!stream) return {};
    return texels;
}

std::shared_ptr<Texture> Texture::Create(Vec2i size, std::vector<Pixel> pixels, Wrap wrap) {
    if (size.x < 1 || size.y < 1 || pixels.size() != static_cast<size_t>(size.x) * size.y) {
        throw std::invalid_argument("a texture's pixels do not match its size");
    }
    return std::make_shared<Texture>(std::make_unique<Impl>(Impl{size, wrap, std::move(pixels)}));
}

Texture::Texture(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

Texture::~Texture() {
    // The name stays 0 until the texture has one of its own on the device, and then there is
    // nothing to release.
    if (_impl->deviceName != 0) Device::Get()->Release(_impl->deviceName);
}

Vec2i Texture::Size() const { return _impl->size; }

std::vector<Pixel> Texture::ReadPixels(Vec2i topLeft, Vec2i size) const {
    if (std::min(topLeft.x, topLeft.y) < 0 || std::min(size.x, size.y) < 1) return {};
    // Subtracting, after the corner is known not to be negative, avoids the overflow that corner
    // plus size could cause.
    if (size.x > Size().x - topLeft.x || size.y > Size().y - topLeft.y) return {};
    // These pixels are straight already; going through texels would lose precision.
    if (_impl->file.empty()) return CopyBlock(*_impl, topLeft, size);

    const std::vector<Texel> texels = _impl->ReadTexels(topLeft, size);
    std::vector<Pixel> pixels(texels.size());
    std::ranges::transform(texels, pixels.begin(), Straight);
    return pixels;
}

} // namespace engine

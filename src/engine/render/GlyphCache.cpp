/*
 * Renders a glyph on its first request, packs it into rows of cells on one texture page and
 * afterwards answers from a map. Get rounds the request to a key, Store uploads the mask with its
 * gutter, and Allocate finds the cell. A full page is emptied in the middle of a request, which
 * makes every glyph handed out earlier stale.
 */
#include "engine/render/GlyphCache.h"

#include "engine/render/Atlas.h"

namespace engine {
namespace {

constexpr int kPageSize = Atlas::kPageSize;
/// The square in the page's corner.
constexpr int kWhiteSize = 4 * Device::kGutter;
constexpr int kShelfStep = 2 * Device::kGutter;
/// Sizes and outlines are told apart to this many parts of a pixel.
constexpr float kSteps = 8;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

} // namespace

GlyphCache::GlyphCache(Device& device, QuadBatch& batch) : _device(device), _batch(batch) {
    std::vector<Texel> white(kWhiteSize * kWhiteSize, {255, 255, 255, 255});
    _device.Upload(_device.GlyphPage(), Vec2i(0), Vec2i(kWhiteSize), white);
    Clear();
}

Vec2 GlyphCache::WhiteUv() { return Vec2(kWhiteSize / 2.f / kPageSize); }

GlyphCache::Glyph GlyphCache::Get(char32_t character, float size, float outline) {
    // Rounding lets nearly equal sizes share a cell: 20.3 becomes 162 steps, or 20.25 pixels. The
    // cap keeps the count at 2048 or less, within its 16 bits of the key.
    const std::uint16_t sizeSteps = RoundToInt(std::min(size, kLargestSize) * kSteps);
    const std::uint16_t outlineSteps = RoundToInt(std::min(outline, kLargestSize / 4) * kSteps);
    const std::uint64_t key = std::uint64_t{sizeSteps} << 48 | std::uint64_t{outlineSteps} << 32 | character;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const GlyphMask face = GlyphMask::Render(character, sizeSteps / kSteps);
    const Glyph glyph = Store(outlineSteps > 0 ? face.Grown(outlineSteps / kSteps) : face);
    // Store may empty the map, so the entry goes in only after it. Blanks are kept as well.
    _glyphs.emplace(key, glyph);
    return glyph;
}

GlyphCache::Glyph GlyphCache::Store(const GlyphMask& mask) {
    if (mask.coverage.empty()) return {};
    constexpr int kGutter = Device::kGutter;
    // A mask of 21 by 30 rounds up to 24 by 32, and with a gutter on both sides takes 32 by 40.
    const Vec2i cell = Vec2i(RoundUp(mask.size.x, kGutter), RoundUp(mask.size.y, kGutter)) + 2 * kGutter;
    std::optional<Vec2i> place = Allocate(cell);
    if (!place) {
        // Gathered quads still refer to the old cells, so they must be drawn before new glyphs
        // overwrite those.
        _batch.Flush();
        Clear();
        place = Allocate(cell);
    }

    std::vector<Texel> texels(static_cast<size_t>(cell.x) * cell.y);
    for (int y = 0; y < mask.size.y; ++y) {
        for (int x = 0; x < mask.size.x; ++x) {
            const std::uint8_t covered = mask.coverage[y * mask.size.x + x];
            texels[(y + kGutter) * cell.x + x + kGutter] = {covered, covered, covered, covered};
        }
    }
    _device.Upload(_device.GlyphPage(), place.value(), cell, texels);

    // The quad takes in a pixel of the gutter, into which the edge fades when the glyph is off the pixel grid.
    const Vec2 size = mask.size, lowerLeft(mask.topLeft.x, mask.topLeft.y - mask.size.y),
               texel = place.value() + kGutter;
    const Rect block = Rect{texel, texel + size}.Grown(1);
    return {Rect{lowerLeft, lowerLeft + size}.Grown(1), {block.min / Vec2(kPageSize), block.max / Vec2(kPageSize)}};
}

std::optional<Vec2i> GlyphCache::Allocate(Vec2i cell) {
    const int height = RoundUp(cell.y, kShelfStep);
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& row) { return row.height == height && row.next.x + cell.x <= kPageSize; });
    if (shelf == _shelves.end()) {
        // New shelves are added at the end, so the last is the lowest. Clear leaves one in place,
        // so there is always a last.
        const int top = _shelves.back().next.y + _shelves.back().height;
        if (top + height > kPageSize) return std::nullopt;
        shelf = _shelves.insert(shelf, {{0, top}, height});
    }
    const Vec2i place = shelf->next;
    shelf->next.x += cell.x;
    return place;
}

void GlyphCache::Clear() {
    _glyphs.clear();
    // The first shelf starts beside the white square, which thus survives every clearing and needs
    // only one upload.
    _shelves.assign(1, {{kWhiteSize, 0}, kWhiteSize});
}

} // namespace engine

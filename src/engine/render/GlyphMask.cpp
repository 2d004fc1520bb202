#include "engine/render/GlyphMask.h"

namespace engine {

GlyphMask GlyphMask::Grown(float radius) const {
    if (coverage.empty()) return {};
    const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1;
    GlyphMask grown{size + 2 * reach, topLeft + Vec2i(-reach, reach)};
    grown.coverage.resize(static_cast<size_t>(grown.size.x) * grown.size.y);

    // Every pixel stamps a disc. One that is partly covered lies that much short of the shape's edge, so its disc is
    // as much smaller, which keeps the grown edge smooth.
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) disc.push_back(RoundToInt((radius - Length(Vec2(x, y))) * 255));
    }
    const auto at = [&](int x, int y) -> int {
        return x < 0 || y < 0 || x >= size.x || y >= size.y ? 0 : coverage[y * size.x + x];
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int covered = at(x, y);
            if (covered == 0) continue;
            // Deep inside, the discs of the edge do the work.
            const bool inside = std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255;
            const int first = inside ? reach : 0, last = side - first;
            for (int row = first; row < last; ++row) {
                std::uint8_t* out = &grown.coverage[(y + row) * grown.size.x + x];
                for (int column = first; column < last; ++column) {
                    out[column] = std::clamp<int>(covered + disc[row * side + column], out[column], 255);
                }
            }
        }
    }
    return grown;
}

} // namespace engine

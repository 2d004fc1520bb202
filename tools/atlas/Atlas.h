#pragma once

#include <filesystem>

namespace atlas {

struct Options {
    std::filesystem::path art;    ///< the SVG files; a missing folder gives an empty atlas
    std::filesystem::path output; ///< receives index.json and one raw RGBA file for each texture
    std::filesystem::path cache;
};

struct Summary {
    int sprites = 0;
    int rendered = 0; ///< those that were not in the cache
    int pages = 0;
};

/// Renders every picture and packs the sprites into pages. Textures hold premultiplied alpha, and all rows, rectangles
/// and pivots count from the top. Throws std::runtime_error with a line for each file at fault.
Summary Build(const Options& options);

} // namespace atlas

#pragma once

#include <array>
#include <string>
#include <vector>

namespace atlas {

/// One sprite to be rendered: a self-contained SVG document, and what the root's attributes say about it.
struct Drawing {
    std::string name;
    std::string svg;
    int width = 0;
    int height = 0;
    std::array<float, 2> pivot{}; ///< pixels from the top left corner
    float pixelsPerUnit = 100;
    std::array<float, 4> border{}; ///< left, top, right, bottom
    bool repeat = false;
    bool isPart = false;
};

/// The sprites that one SVG file gives: the whole picture and its parts, for each variant (docs/art.md).
/// Throws std::runtime_error if the file breaks the conventions.
std::vector<Drawing> SplitPicture(const std::string& name, const std::string& svg);

} // namespace atlas

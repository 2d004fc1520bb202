#pragma once

#include "atlas/Bitmap.h"

#include <atomic>
#include <filesystem>
#include <string>

namespace atlas {

/// Turns SVG documents into pixels with rsvg-convert, and keeps each result under the hash of its document.
/// Any number of threads and builds may share a cache folder.
class Rasterizer {
public:
    explicit Rasterizer(std::filesystem::path cache);

    /// Throws std::runtime_error if the document cannot be rendered.
    Bitmap Render(const std::string& svg);
    /// How many documents were not in the cache.
    int Misses() const { return _misses; }

private:
    std::filesystem::path _cache;
    std::atomic<int> _misses = 0;
};

} // namespace atlas

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace atlas {

/// RGBA pixels with premultiplied alpha, top row first: what the renderer uploads.
struct Bitmap {
    using Pixel = std::array<uint8_t, 4>;
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    /// Empty if the file is missing or broken.
    static Bitmap LoadPng(const std::filesystem::path& file);

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// The smallest box around all that is not transparent; of no size if nothing is.
    Box Ink() const;
    /// The box may reach past the edges, where the result is transparent.
    Bitmap Crop(Box box) const;
    /// Puts the picture at (x, y), and repeats its edge pixels outwards over the rest of the cell.
    void Paste(const Bitmap& picture, int x, int y, Box cell);
};

} // namespace atlas

/*
 * Loads, measures, cuts and pastes the pixels of sprites on their way from PNG to page. At does
 * not check its arguments, so the loops keep to the bounds themselves, and Paste relies on its
 * caller for a cell inside the target.
 */
#include "atlas/Bitmap.h"

#include <stb_image.h>

#include <algorithm>
#include <memory>

namespace atlas {

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(file.c_str(), &width, &height, nullptr, 4), stbi_image_free);
    if (!data) return {};

    Bitmap bitmap(width, height);
    const stbi_uc* in = data.get();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, in += 4) {
            // Adding 127 rounds to nearest: 150 at alpha 200 is 30127 / 255 = 118, where plain
            // division gives 117.
            auto scaled = [&](int channel) { return uint8_t((in[channel] * in[3] + 127) / 255); };
            bitmap.At(x, y) = {scaled(0), scaled(1), scaled(2), in[3]};
        }
    }
    return bitmap;
}

Bitmap::Box Bitmap::Ink() const {
    // right and bottom are exclusive, and a bottom still 0 at the end means no ink.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return bottom == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Crop(Box box) const {
    Bitmap result(box.width, box.height);
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, height); ++y) {
        for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, width); ++x) {
            result.At(x - box.x, y - box.y) = At(x, y);
        }
    }
    return result;
}

void Bitmap::Paste(const Bitmap& picture, int x, int y, Box cell) {
    for (int row = cell.y; row < cell.y + cell.height; ++row) {
        // Clamping gives the gutter the nearest edge pixel: for a picture 10 wide at x = 4, column
        // 2 reads 0 and column 17 reads 9. The picture must not be empty.
        const int sourceRow = std::clamp(row - y, 0, picture.height - 1);
        for (int column = cell.x; column < cell.x + cell.width; ++column) {
            At(column, row) = picture.At(std::clamp(column - x, 0, picture.width - 1), sourceRow);
        }
    }
}

} // namespace atlas

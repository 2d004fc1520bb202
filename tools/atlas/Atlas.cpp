/*
 * Turns a folder of SVG files into raw textures and a JSON index of the sprites in them. Build
 * lists the sprites, renders them on several threads, gives each a texture and a position, and
 * then writes the index; these steps share one vector and fill in further fields of its entries. A
 * failure on one picture is kept in its entry, so that a single run reports them together, and it
 * stops the build before the output folder is touched.
 */
#include "atlas/Atlas.h"

#include "atlas/Drawing.h"
#include "atlas/Files.h"
#include "atlas/Rasterizer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <set>
#include <thread>

namespace atlas {
namespace fs = std::filesystem;
namespace {

// Must be a multiple of kBlock, since the packer counts in blocks: 2048 / 4 gives a grid of 512 by
// 512.
constexpr int kPageSize = 2048;
/// The pixels that one texel of the smallest mipmap covers. Sprites start on multiples of it and have a gutter this
/// wide, so that filtering never reaches a neighbour.
constexpr int kBlock = 4;
/// Transparent pixels left round a trimmed part, which keep its edge smooth when it is turned or shrunk.
constexpr int kPartMargin = 2;

// An entry with an error has no usable picture. A sprite with a texture to itself keeps x and y at
// 0.
struct Sprite {
    fs::path source;
    Drawing drawing;
    Bitmap bitmap;
    std::string error;
    size_t texture = 0;
    int x = 0, y = 0;
};

std::vector<fs::path> FindPictures(const fs::path& art) {
    std::vector<fs::path> files;
    if (!fs::exists(art)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directories are walked in no fixed order, and this order decides packing and texture
    // numbers.
    std::ranges::sort(files);
    return files;
}

std::vector<Sprite> ListSprites(const fs::path& art) {
    std::vector<Sprite> sprites;
    std::set<std::string> names;
    for (const fs::path& file : FindPictures(art)) {
        try {
            const std::string name = file.lexically_relative(art).replace_extension().generic_string();
            for (Drawing& drawing : SplitPicture(name, ReadFile(file))) {
                // Names can clash across files: a.svg with the variant b and a plain a_b.svg both
                // give a_b.
                if (!names.insert(drawing.name).second) throw std::runtime_error("a second sprite " + drawing.name);
                sprites.push_back({file, std::move(drawing)});
            }
        } catch (const std::exception& error) {
            sprites.push_back({.source = file, .error = error.what()});
        }
    }
    return sprites;
}

// Cuts a part down to its ink plus the margin and moves the pivot along. Ink from x = 10 with
// width 20 is kept from 8 with width 24, so a pivot at 30 becomes 22.
void Trim(Sprite& sprite) {
    const Bitmap::Box ink = sprite.bitmap.Ink();
    if (ink.width == 0) throw std::runtime_error("nothing of it lies inside the viewBox");
    const Bitmap::Box kept{ink.x - kPartMargin, ink.y - kPartMargin, ink.width + 2 * kPartMargin,
                           ink.height + 2 * kPartMargin};
    sprite.bitmap = sprite.bitmap.Crop(kept);
    sprite.drawing.pivot[0] -= float(kept.x);
    sprite.drawing.pivot[1] -= float(kept.y);
}

// Threads draw indices from one counter, so each entry is written by a single thread and needs no
// lock, as long as the vector is not resized. Exceptions are stored, since one that left a thread
// would end the program.
void RenderAll(std::vector<Sprite>& sprites, Rasterizer& rasterizer) {
    std::atomic<size_t> next = 0;
    auto work = [&] {
        for (size_t i = next++; i < sprites.size(); i = next++) {
            Sprite& sprite = sprites[i];
            if (!sprite.error.empty()) continue;
            try {
                sprite.bitmap = rasterizer.Render(sprite.drawing.svg);
                if (sprite.drawing.isPart) Trim(sprite);
            } catch (const std::exception& error) {
                sprite.error = sprite.drawing.name + ": " + error.what();
            }
        }
    };
    // hardware_concurrency may be 0. The threads are joined when this vector is destroyed, which
    // comes before the counter and the lambda they use, as those were declared earlier.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

void ThrowErrors(const std::vector<Sprite>& sprites) {
    std::vector<std::string> lines;
    for (const Sprite& sprite : sprites) {
        if (!sprite.error.empty()) lines.push_back(sprite.source.string() + ": " + sprite.error);
    }
    if (!lines.empty()) throw std::runtime_error(fmt::to_string(fmt::join(lines, "\n")));
}

// Rounds up to whole blocks and adds one on each side: 10 pixels take 3 + 2 = 5 blocks.
int BlocksWithGutters(int pixels) { return (pixels + kBlock - 1) / kBlock + 2; }

// The longest side that fits is 2040 pixels, 510 blocks and 2 of gutter. A repeating sprite needs
// its own texture, as wrapping works on whole textures.
bool FitsOnPage(const Sprite& sprite) {
    const int longerSide = std::max(sprite.bitmap.width, sprite.bitmap.height);
    return !sprite.drawing.repeat && BlocksWithGutters(longerSide) * kBlock <= kPageSize;
}

/// Places as many of the waiting cells as fit, and takes them off the list.
Bitmap FillPage(std::vector<stbrp_rect>& waiting, std::vector<Sprite>& sprites, size_t texture) {
    constexpr int kBlocks = kPageSize / kBlock;
    std::vector<stbrp_node> nodes(kBlocks);
    stbrp_context packer;
    stbrp_init_target(&packer, kBlocks, kBlocks, nodes.data(), kBlocks);
    stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));

    Bitmap page(kPageSize, kPageSize);
    for (const stbrp_rect& cell : waiting) {
        if (!cell.was_packed) continue;
        Sprite& sprite = sprites[cell.id];
        sprite.texture = texture;
        // The first block of the cell is gutter, so a cell at 0 puts its sprite at pixel 4.
        sprite.x = (cell.x + 1) * kBlock;
        sprite.y = (cell.y + 1) * kBlock;
        page.Paste(sprite.bitmap, sprite.x, sprite.y,
                   {cell.x * kBlock, cell.y * kBlock, cell.w * kBlock, cell.h * kBlock});
    }
    std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
    return page;
}

/// Writes the pages, then the textures that hold a single sprite, and returns their list for the index.
nlohmann::json WriteTextures(std::vector<Sprite>& sprites, const fs::path& output) {
    nlohmann::json textures = nlohmann::json::array();
    auto write = [&](const Bitmap& bitmap, const char* kind) {
        // The number in the name is the texture's index in the list, so sprites must take
        // textures.size() before the entry is added.
        const std::string file = fmt::format("{}.rgba", textures.size());
        WriteFile(output / file, {reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size() * 4});
        textures.push_back({{"file", file}, {"kind", kind}, {"width", bitmap.width}, {"height", bitmap.height}});
    };

    // FitsOnPage holds for each cell put here, so an empty page takes at least one and the loop
    // that fills pages ends.
    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(sprites); ++i) {
        if (!FitsOnPage(sprites[i])) continue;
        const Bitmap& bitmap = sprites[i].bitmap;
        waiting.push_back({.id = i, .w = BlocksWithGutters(bitmap.width), .h = BlocksWithGutters(bitmap.height)});
    }
    while (!waiting.empty()) write(FillPage(waiting, sprites, textures.size()), "page");

    for (Sprite& sprite : sprites) {
        if (FitsOnPage(sprite)) continue;
        sprite.texture = textures.size();
        write(sprite.bitmap, sprite.drawing.repeat ? "repeat" : "clamp");
    }
    return textures;
}

} // namespace

Summary Build(const Options& options) {
    std::vector<Sprite> sprites = ListSprites(options.art);
    Rasterizer rasterizer(options.cache);
    RenderAll(sprites, rasterizer);
    ThrowErrors(sprites);

    fs::create_directories(options.output);
    // A smaller atlas would otherwise leave higher-numbered textures of the last build behind.
    for (const auto& old : fs::directory_iterator(options.output)) {
        if (old.path().extension() == ".rgba" || old.path().filename() == "index.json") fs::remove(old);
    }
    const nlohmann::json textures = WriteTextures(sprites, options.output);
    nlohmann::json entries = nlohmann::json::object();
    for (const Sprite& sprite : sprites) {
        entries[sprite.drawing.name] = {{"texture", sprite.texture},
                                        {"rect", {sprite.x, sprite.y, sprite.bitmap.width, sprite.bitmap.height}},
                                        {"pivot", sprite.drawing.pivot},
                                        {"ppu", sprite.drawing.pixelsPerUnit},
                                        {"border", sprite.drawing.border}};
    }
    WriteFile(options.output / "index.json", nlohmann::json{{"textures", textures}, {"sprites", entries}}.dump());

    const auto pages = std::ranges::count_if(textures, [](const auto& texture) { return texture["kind"] == "page"; });
    return {.sprites = int(sprites.size()), .rendered = rasterizer.Misses(), .pages = int(pages)};
}

} // namespace atlas

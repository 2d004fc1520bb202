/*
 * Builds small atlases from SVG files written on the spot and checks the index, the pixels and the
 * reported counts. Draw fills the art folder, Build runs the packer and loads index.json, and
 * Sprite, Texture and Pixel then look things up in that index, so they need a Build first. Art,
 * output and cache share one folder, which lasts for a test and lets a second Build reuse the
 * first one's cache.
 */
#include "atlas/Atlas.h"
#include "atlas/Files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using Rgba = std::array<int, 4>;

class AtlasTest : public testing::Test {
protected:
    // The folder's name depends only on the process, so tests run in one process would otherwise
    // find each other's files.
    ~AtlasTest() override { fs::remove_all(_root); }

    void Draw(const std::string& name, const std::string& attributes, const std::string& body) {
        const fs::path file = _root / "art" / (name + ".svg");
        fs::create_directories(file.parent_path());
        atlas::WriteFile(file, fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, body));
    }

    atlas::Summary Build() {
        const atlas::Summary summary = atlas::Build({_root / "art", _root / "out", _root / "cache"});
        _index = json::parse(atlas::ReadFile(_root / "out/index.json"));
        return summary;
    }

    json Sprite(const std::string& name) const { return _index.at("sprites").at(name); }
    // A sprite holds the index of its texture in the list of textures.
    json Texture(const std::string& sprite) const { return _index.at("textures").at(int(Sprite(sprite)["texture"])); }

    /// Counted from the sprite's top left corner.
    Rgba Pixel(const std::string& sprite, int x, int y) const {
        const json rect = Sprite(sprite)["rect"], texture = Texture(sprite);
        std::ifstream file(_root / "out" / std::string(texture["file"]), std::ios::binary);
        // The file is bare rows of four bytes per pixel. With a rect at (10, 4) on a texture 64
        // wide, pixel (2, 1) starts at (5 * 64 + 12) * 4 = 1328. Negative coordinates reach into
        // the gutter.
        file.seekg(((int(rect[1]) + y) * int(texture["width"]) + int(rect[0]) + x) * 4);
        // A braced list is evaluated from left to right, which keeps the four reads in channel
        // order.
        return {file.get(), file.get(), file.get(), file.get()};
    }

    fs::path _root = fs::temp_directory_path() / fmt::format("atlas-test-{}", getpid());
    json _index;
};

TEST_F(AtlasTest, PartsAreTrimmedAroundTheOriginOnceForEachVariant) {
    Draw("units/man", "viewBox='-20 -40 40 50' data-pivot='origin' data-ppu='50' data-variants='red blue'",
         "<style>.red .skin{fill:#f00} .blue .skin{fill:#00f}</style>"
         "<rect x='-20' y='0' width='40' height='10'/>"
         "<g id='head' class='part skin'><rect id='face' x='-5' y='-30' width='10' height='8'/></g>"
         "<g id='hat' class='part' display='none' fill='#0f0'><use href='#face' y='-10'/></g>");
    // Two variants, each with the whole, the head and the hat.
    EXPECT_EQ(Build().sprites, 6);

    EXPECT_EQ(Sprite("units/man_red")["pivot"], json({20, 40}));
    // The viewBox starts at (-20, -40), so this is (0, -25) in the drawing, inside the face.
    EXPECT_EQ(Pixel("units/man_red", 20, 15), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Pixel("units/man_red", 20, 5), (Rgba{0, 0, 0, 0})) << "a hidden part is not in the whole";

    const json head = Sprite("units/man_blue/head");
    // The face is 10 by 8, with 2 pixels added on each side.
    EXPECT_EQ(json({head["rect"][2], head["rect"][3], head["ppu"]}), json({14, 12, 50}));
    // The trimmed head starts at (-7, -32), which puts the drawing's origin at (7, 32) in it.
    EXPECT_EQ(head["pivot"], json({7, 32}));
    EXPECT_EQ(Pixel("units/man_blue/head", 2, 2), (Rgba{0, 0, 255, 255}));
    // The face has no fill of its own, so its copy takes the hat's green and not the variant's
    // blue.
    EXPECT_EQ(Pixel("units/man_blue/hat", 2, 2), (Rgba{0, 255, 0, 255}));
}

TEST_F(AtlasTest, PixelsArePremultipliedAndGuttersRepeatTheEdge) {
    Draw("glass", "viewBox='0 0 10 6' data-border='1 2 3 4'", "<rect width='10' height='6' fill='#fff' opacity='.2'/>");
    Draw("wall", "viewBox='0 0 9 9'", "<rect width='9' height='9'/>");
    Draw("tile", "viewBox='0 0 8 8' data-repeat='true'", "");
    Draw("kit", "viewBox='0 0 8 8' data-parts-only='true'", "<g id='dot' class='part'><circle r='4'/></g>");
    // The kit gives only its dot, as it asks for parts only.
    EXPECT_EQ(Build().sprites, 4);

    // White at 0.2 opacity is 51 in each channel once multiplied. The last two points lie outside
    // the 10 by 6 sprite; the opaque wall would read differently there.
    for (auto [x, y] : {std::pair{5, 3}, {-4, -4}, {15, 11}}) EXPECT_EQ(Pixel("glass", x, y), (Rgba{51, 51, 51, 51}));
    EXPECT_EQ(Sprite("glass")["pivot"], json({5, 3}));
    EXPECT_EQ(Sprite("glass")["border"], json({1, 2, 3, 4}));
    EXPECT_EQ(Texture("tile")["kind"], "repeat");
    // Exactly the tile's own width, so nothing shares its texture.
    EXPECT_EQ(Texture("tile")["width"], 8);
}

TEST_F(AtlasTest, OnlyWhatChangedIsRenderedAndFullPagesSpillOver) {
    Draw("a", "viewBox='0 0 1100 1100'", "");
    Draw("b", "viewBox='0 0 20 20'", "");
    EXPECT_EQ(Build().rendered, 2);
    Draw("b", "viewBox='0 0 1000 1000'", "");
    const atlas::Summary second = Build();
    // Only b was redrawn; a comes from the cache. Side by side they would need 2100 pixels, and
    // they end up on two pages.
    EXPECT_EQ(second.rendered, 1);
    EXPECT_EQ(second.pages, 2);
}

TEST_F(AtlasTest, EveryFaultyFileIsNamed) {
    Draw("unclosed", "viewBox='0 0 8 8'", "<g>");
    Draw("sizeless", "", "");
    Draw("misspelt", "viewBox='0 0 8 8' data-pivto='origin'", "");
    Draw("outside", "viewBox='0 0 8 8'", "<g id='a' class='part'><circle cx='50' r='4'/></g>");
    Draw("twice", "viewBox='0 0 8 8' data-variants='a a'", "");
    for (std::string name : {"unclosed", "sizeless", "misspelt", "outside", "twice"}) {
        // The art stays the same between the builds, so one message has to name all five files,
        // and a failed build has to fail again when repeated.
        EXPECT_THAT([&] { Build(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name + ".svg")));
    }
}

} // namespace

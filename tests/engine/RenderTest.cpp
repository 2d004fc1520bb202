/*
 * Draws small scenes and checks single pixels of the captured picture. The fixture sets up a
 * screen and camera with simple numbers, Quarters makes a sprite whose four colours reveal
 * mirroring and stretching, and Paint adds a renderer that runs a function of the test's own.
 * After Capture, At reads pixels by screen point. Two tests also look at the number of draw calls,
 * and the fixture ends each test by requiring that no error was logged.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

#include <ranges>

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Pixel kLight{255, 255, 255, 255}, kDark{0, 0, 0, 255};

/// Paints whatever a test wants, in screen points.
struct Sketch final : Renderer {
    explicit Sketch(std::function<void(Painter&)> function) : paint(std::move(function)) {
        sortingLayer = SortingLayer::Screen;
    }
    void Draw(Painter& painter) override { paint(painter); }

    // Called whenever the sketch is drawn, so whatever the function captures by reference must
    // live until the last Capture.
    std::function<void(Painter&)> paint;
};

/// A screen of 200 by 400 points that shows ten of them to a world unit, with the world's origin at (100, 200).
class RenderTest : public testing::Test {
protected:
    RenderTest() {
        Screen::SetSize({200, 400});
        Object::Create("Camera").Add<Camera>().viewWidth = 20;
    }
    void TearDown() override { EXPECT_EQ(Log::Count(Log::Level::Error), 0); }

    /// Eight pixels square, in quarters.
    static const Sprite* Quarters(std::array<Pixel, 4> fromTopLeft, Insets border = {}) {
        std::vector<Pixel> pixels;
        // Rows run from the top. i / 32 tells the upper half from the lower and i % 8 / 4 the left
        // from the right: pixel 37 gives 1 * 2 + 5 / 4 = 3, the lower right colour.
        for (int i = 0; i < 64; ++i) pixels.push_back(fromTopLeft[i / 32 * 2 + i % 8 / 4]);
        // Eight pixels at 2 per unit make 4 units, so at the fixture's scale the sprite is 40
        // points wide.
        return Sprite::Create({.texture = Texture::Create({8, 8}, pixels),
                               .rect = {{0, 0}, {8, 8}},
                               .pixelsPerUnit = 2,
                               .border = border});
    }
    static void Paint(std::function<void(Painter&)> paint) { Object::Create("Sketch").Add<Sketch>(std::move(paint)); }

    void Capture() {
        _picture = Screen::Capture();
        ASSERT_EQ(std::ssize(_picture), Screen::Size().x * Screen::Size().y);
    }
    // The picture starts with the top row while screen points count from the bottom, so y is
    // turned over: on 200 by 400, point (0, 0) is at index 399 * 200.
    Pixel At(int x, int y) const { return _picture.at((Screen::Size().y - 1 - y) * Screen::Size().x + x); }

    std::vector<Pixel> _picture;
};

TEST_F(RenderTest, WorldSpritesAreUprightSortedAndBlended) {
    // The last quarter has an alpha of 102 / 255 = 0.4. Over blue that gives 102 for red and green
    // and leaves blue at 255.
    const Sprite* flag = Quarters({kRed, kGreen, kBlue, {255, 255, 255, 102}});
    auto& front = Object::Create("Front").Add<SpriteRenderer>(flag);
    auto& back = Object::Create("Back").Add<SpriteRenderer>(Quarters({kBlue, kBlue, kBlue, kBlue}));
    front.sortingOrder = 1;
    Capture();
    EXPECT_EQ(At(90, 210), kRed);
    EXPECT_EQ(At(110, 210), kGreen);
    EXPECT_EQ(At(110, 190), (Pixel{102, 102, 255, 255}));
    EXPECT_EQ(At(121, 200), kDark);

    // The layer outweighs the order within it, so the back sprite now covers the front one despite
    // its lower sortingOrder.
    back.sortingLayer = SortingLayer::Upright;
    Capture();
    EXPECT_EQ(At(90, 210), kBlue);

    back.GetObject().SetActive(false);
    front.flipX = true;
    // The sprite ends at x = 120. Its outline is one texture pixel wide, which is 5 points here,
    // so 123 is outlined and 127 is not.
    front.material = {.shader = Shader::Outline, .outlineColor = kWhite, .outlineWidth = 1};
    Capture();
    EXPECT_EQ(At(90, 210), kGreen);
    EXPECT_EQ(At(123, 210), kLight);
    EXPECT_EQ(At(127, 210), kDark);
}

TEST_F(RenderTest, SlicesKeepTheirCornersAndClipsCutTurnedShapes) {
    // The borders are uneven. At a scale of 2, the left and top ones take 10 points, so 4 points
    // in is still the red corner, while 14 points in is already the stretched middle.
    const Sprite* frame = Quarters({kRed, kGreen, kBlue, kLight}, {.left = 5, .top = 5, .right = 1, .bottom = 1});
    Paint([&](Painter& painter) {
        painter.DrawSliced({}, *frame, {{0, 300}, {200, 400}}, 2, kWhite);
        painter.Fill({}, {{0, 0}, {5, 5}}, Color::Hex(0x00ff00));
        painter.PushClip({{50, 50}, {150, 150}});
        // Clips narrow each other: together they leave x = 50 to 120 and y = 50 to 150.
        painter.PushClip({{0, 0}, {120, 400}});
        // Turned by 45 degrees, the square reaches about 70.7 from (100, 100) along the axes. (52,
        // 52) passes both clips but lies outside the shape, as 48 + 48 is more than that.
        painter.Fill(Affine::From({100, 100}, 45), Rect::Around({0, 0}, {100, 100}), kWhite);
    });
    Capture();
    EXPECT_EQ(At(4, 395), kRed);
    EXPECT_EQ(At(14, 395), kGreen);
    EXPECT_EQ(At(4, 385), kBlue);
    EXPECT_EQ(At(2, 2), kGreen);
    for (const Vec2i inside : {Vec2i(50, 100), {119, 100}, {100, 149}}) EXPECT_EQ(At(inside.x, inside.y), kLight);
    for (const Vec2i outside : {Vec2i(49, 100), {120, 100}, {52, 52}}) EXPECT_EQ(At(outside.x, outside.y), kDark);
}

TEST_F(RenderTest, ALineRepeatsItsTextureOncePerUnit) {
    std::vector<Pixel> dash(16);
    std::fill_n(dash.begin(), 8, kLight);
    auto& line = Object::Create("Line").Add<LineRenderer>();
    // The middle point falls at half a repeat, so the texture has to run on across the joint.
    // Starting anew at 2.5 would make the pixel at x = 132 dark.
    line.points = {{0, 0}, {2.5f, 0}, {5, 0}};
    line.width = 0.4f;
    line.material.mainTexture = Texture::Create({16, 1}, dash, Texture::Wrap::Repeat);
    Capture();
    // x = 132 is about 3.25 units along, in the light first half of a repeat, and 137 is in the
    // dark second half. The line is 4 points thick and ends at y = 202.
    EXPECT_EQ(At(132, 201), kLight);
    EXPECT_EQ(At(137, 201), kDark);
    EXPECT_EQ(At(132, 202), kDark);
}

TEST_F(RenderTest, AtlasSpritesAndClippedTextShareADrawCall) {
    Paint([&](Painter& painter) {
        for (const auto& name : Atlas::Get().sprites | std::views::keys) {
            const Sprite& sprite = *Sprite::Get(name);
            // Sprites outside the large atlas page have a texture of their own and couldn't share
            // a call.
            if (sprite.texture->Size() != Vec2i(2048)) continue;
            const PlacedGlyph glyph{U'守', {20, 20}};
            painter.DrawSprite({}, sprite, {{0, 0}, {10, 10}}, kWhite);
            // The clip is pushed and popped around each glyph, so a change of clip must not split
            // the batch either.
            painter.PushClip({{0, 0}, {30, 30}});
            painter.DrawGlyphs({}, {&glyph, 1}, 20, kWhite, 2, kBlack);
            painter.PopClip();
        }
    });
    Capture();
    EXPECT_EQ(Screen::DrawCalls(), 1);
}

TEST_F(RenderTest, TextSurvivesTheGlyphPageFillingUpWithinAFrame) {
    Screen::SetSize(Screen::kReferenceSize);
    int others = 0;
    // The function captures others by reference, so the same sketch draws more glyphs in the
    // second capture.
    Paint([&](Painter& painter) {
        const auto write = [&](char32_t character, Vec2 pen) {
            const PlacedGlyph glyph{character, pen};
            painter.DrawGlyphs({}, {&glyph, 1}, 200, kWhite, 4, Color::Hex(0xff0000));
        };
        write(U'守', {100, 1000});
        for (int i = 0; i < others; ++i) write(U'一' + i, {100, 100});
        // The same character is drawn again after the many others, when its first place on the
        // page may have been given away. Both copies must still come out right.
        write(U'守', {400, 1000});
    });
    const auto upperHalf = [&] {
        Capture();
        // The first half of the pixels is the top of the screen. The other glyphs are written near
        // the bottom, so they don't disturb the comparison.
        return std::vector(_picture.begin(), _picture.begin() + std::ssize(_picture) / 2);
    };
    const std::vector<Pixel> alone = upperHalf();
    EXPECT_GT(std::ranges::count(alone, kLight), 5000);
    EXPECT_GT(std::ranges::count(alone, kRed), 2000);

    others = 200;
    EXPECT_TRUE(upperHalf() == alone);
    // Without this check the test could pass with a page so large that it never ran out of room.
    EXPECT_GT(Screen::DrawCalls(), 1) << "the page was meant to fill up";
}

} // namespace
} // namespace engine

/*
 * Checks what is drawn for a map, from single shadows, outlines and wall pieces up to the whole
 * picture. The small tests hang a few sprites under a map object and read back positions, meshes
 * or sprite names. The others build a level's picture under a root, capture the screen and compare
 * pixels, and they destroy the root before the next picture so that the two do not mix.
 */
#include <gmock/gmock.h>

#include "battle/map/LevelFile.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapTheme.h"
#include "battle/map/ShadowGenerator.h"
#include "battle/map/SpriteOutline.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/Frames.h"

namespace holdout {
namespace {

Object& AddSprite(Object& parent, std::string name, Vec2 position = Vec2(0)) {
    Object& object = parent.AddChild(std::move(name));
    object.SetLocalPosition(position);
    object.Add<SpriteRenderer>(Sprite::Get("cells/frame"));
    return object;
}

// Three of the five sprites get a shadow, placed directly under the map and 0.3 below the sprite,
// with a scale that depends on the name: ObstacleCell at (2,1) gives (2,0.7) and 0.78. The second
// call must replace the first one's shadows, or six would be found.
TEST(MapDressingTest, ShadowsFollowTheNamesAndNeverStack) {
    Object& map = Object::Create("Map");
    AddSprite(map.AddChild("MapBackground"), "草");
    Object& environment = map.AddChild("环境");
    AddSprite(environment, "Tree");
    AddSprite(environment, "青草", {1, 1});
    AddSprite(map, "ObstacleCell", {2, 1});
    AddSprite(map, "Fence", {3, 1});

    auto& generator = map.Add<ShadowGenerator>();
    generator.GenerateShadows();
    generator.GenerateShadows();
    std::vector<std::pair<Vec2, float>> shadows;
    for (const Object* child : map.Children()) {
        if (child->Name() == "Shadow") shadows.emplace_back(child->Position(), child->LocalScale().x);
    }
    EXPECT_EQ(shadows, (decltype(shadows){{{1, 0.7f}, 1}, {{2, 0.7f}, 0.78f}, {{3, 0.7f}, 1.4f}}));
    generator.ClearShadows();
    EXPECT_FALSE(map.Find("Shadow"));
}

TEST(MapDressingTest, OutlinesWidenASharedSpriteOnceAndRestoreIt) {
    // A reference into the shared mesh, so that both expectations below read its current state.
    const Vec2& corner = Sprite::Get("cells/frame")->mesh[2].position;
    Object& map = Object::Create("Map");
    for (int i = 0; i < 2; ++i) AddSprite(map, "Mark").Add<SpriteOutline>().outlineWidth = 2;
    test::RunFrames();
    // The corner starts at (1,1), at a length of √2. Two outlines of width 2 move it by 0.02 in
    // total; widening once per user would give 0.04.
    EXPECT_NEAR(Length(corner), std::sqrt(2.f) + 0.02f, 1e-5f);
    map.DestroyNow();
    EXPECT_EQ(corner, Vec2(1));
}

TEST(MapDressingTest, ALevelAlwaysLooksTheSameAndLeavesTheSharedGeneratorAlone) {
    Object::Create("Camera").Add<Camera>();
    const LevelMap level = LoadLevelFile(1).value();
    const auto picture = [&](int seed) {
        Random::Seed(seed);
        Object& root = Object::Create("Map");
        BuildMapPicture(root, level);
        // Equal to the first number of a fresh stream with this seed, which shows that building
        // drew nothing from the shared generator.
        EXPECT_EQ(Random::Float(), RandomStream(seed).Float());
        const auto pixels = Screen::Capture();
        root.DestroyNow();
        return pixels;
    };
    EXPECT_TRUE(picture(1) == picture(2));
}

TEST(MapDressingTest, WallsJoinAndShowAFrontOnlyWhereNoneStandsBeforeIt) {
    const WallPieces& pieces = MapTheme::Load("lab")->walls.at("wall").pieces;
    CellMask walls({Vec2i(0), Vec2i(3)}); // all but the upper left and the lower right cell
    walls.SetAll(walls.Bounds());
    walls.Set({0, 0}, false);
    walls.Set({2, 2}, false);
    // The corner picks a quarter of the cell by direction, with y = -1 for up.
    const auto top = [&](Vec2i cell, Vec2i corner) { return pieces.Top(walls, cell, corner)->name; };
    EXPECT_EQ(top({2, 0}, {1, -1}), "maps/lab/wall_r0_c3");
    EXPECT_EQ(top({2, 0}, {-1, -1}), "maps/lab/wall_r0_c2");
    EXPECT_EQ(top({0, 1}, {-1, 1}), "maps/lab/wall_r1_c0");
    EXPECT_EQ(top({1, 1}, {1, -1}), "maps/lab/wall_r2_c1");
    // Both straight neighbours, (0,1) and (1,0), are walls and just the diagonal (0,0) is missing,
    // which calls for a nook piece instead of an edge.
    EXPECT_EQ(top({1, 1}, {-1, -1}), "maps/lab/wall_nooks_r0_c0");
    EXPECT_EQ(top({1, 1}, {1, 1}), "maps/lab/wall_nooks_r1_c1");
    // (1,2) is a wall and hides the front of (1,1); below (2,1) there is none, so that cell shows
    // both halves.
    EXPECT_EQ(pieces.Front(walls, {1, 1}, 1), nullptr);
    EXPECT_EQ(pieces.Front(walls, {2, 1}, -1)->name, "maps/lab/wall_r4_c2");
    EXPECT_EQ(pieces.Front(walls, {2, 1}, 1)->name, "maps/lab/wall_r4_c3");
}

TEST(MapDressingTest, NoEdgeOfTheWorldShowsOnAnyScreen) {
    // The same colour as the camera's background below: such a pixel is one that nothing was drawn
    // on.
    constexpr Pixel kVoid{255, 0, 255, 255};
    LevelMap tiny{.theme = "snow"};
    tiny.data.mapSize = {4, 4};
    for (const LevelMap& level : {tiny, LoadLevelFile(3).value()}) {
        Object& root = Object::Create("Map");
        BuildMapPicture(root, level);
        BuildMapColliders(root, level.data);
        Object& camera = root.AddChild("Camera");
        camera.Add<Camera>().background = Color::Hex(0xff00ff);
        // The range comes from BuildMapColliders, which must have run before this.
        camera.Add<CameraConfiner>().boundingShape = root.Find("Colliders/CameraRange")->Get<Collider>();
        for (const Vec2i screen : {Vec2i(300, 400), Vec2i(180, 420)}) {
            for (const float corner : {-100.f, 100.f}) {
                Screen::SetSize(screen);
                // Far outside the map, so that the confiner pulls the camera back into the extreme
                // corner.
                camera.SetPosition(Vec2(corner));
                test::RunFrames();
                const auto pixels = Screen::Capture();
                // An empty capture would hold no void pixel either and pass unnoticed.
                ASSERT_FALSE(pixels.empty());
                EXPECT_EQ(std::ranges::count(pixels, kVoid), 0);
            }
        }
        root.DestroyNow();
    }
}

} // namespace
} // namespace holdout

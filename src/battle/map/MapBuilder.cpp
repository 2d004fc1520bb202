#include "battle/map/MapBuilder.h"

#include "battle/map/MapDresser.h"
#include "battle/map/ShapeDefinitionManager.h"
#include "battle/units/Collision.h"

namespace holdout {
namespace {

/// World units that the camera may show beyond the fence. At the top they keep the character clear of the HUD, and at
/// the bottom clear of the player's thumb.
constexpr Insets kCameraMargin{.left = 2.5f, .top = 5.5f, .right = 2.5f, .bottom = 4.5f};
/// In cells: what the widest screen shows across and the tallest one down, with some to spare.
constexpr Vec2i kLargestView{18, 30};
/// Cells dressed beyond what can be seen, for the pictures that reach in from there.
constexpr int kOverhang = 3;
constexpr int kBorderThickness = 2; ///< cells

CellBlock DressedArea(Vec2i mapSize) {
    const Vec2i margin = Vec2i(std::ceil(kCameraMargin.left), std::ceil(kCameraMargin.top));
    const Vec2i shortfall = (kLargestView - mapSize + 1) / 2;
    const Vec2i around = Vec2i(std::max(margin.x, shortfall.x), std::max(margin.y, shortfall.y)) + kOverhang;
    return {-around, mapSize + around * 2};
}

void AddBox(Object& parent, std::string_view tag, Collision::Role role, const Rect& rect) {
    Object::Create(std::string(tag), &parent, [&](Object& box) {
        box.SetTag(tag);
        box.SetLocalPosition(rect.Center());
        Collision::As(role, box.Add<BoxCollider>(rect.Size()));
    });
}

} // namespace

Rect MapCameraRange(Vec2i mapSize) {
    const Vec2 half = Vec2(mapSize) / 2.f;
    return {-half - Vec2(kCameraMargin.left, kCameraMargin.bottom),
            half + Vec2(kCameraMargin.right, kCameraMargin.top)};
}

void BuildMapPicture(Object& root, const LevelMap& level) {
    if (const MapTheme* theme = MapTheme::Load(level.theme)) {
        MapDresser(level, *theme, DressedArea(level.data.mapSize)).Dress(root.AddChild("Picture"));
    }
}

void BuildMapColliders(Object& root, const Qovi::Game::LevelData& data) {
    CellMask obstacles({Vec2i(0), data.mapSize});
    for (const auto& obstacle : data.obstacleDatas) {
        const ShapeDefinition& shape = ShapeDefinitionManager::ShapeOrDefault(obstacle.shapeDefinitionId);
        for (const Vec2i cell : shape.GetOccupiedCells(obstacle.anchorPosition)) obstacles.Set(cell);
    }
    CellMask border({Vec2i(-kBorderThickness), data.mapSize + 2 * kBorderThickness});
    border.SetAll(border.Bounds());
    border.SetAll(obstacles.Bounds(), false);

    Object& colliders = root.AddChild("Colliders");
    for (const CellMask* solid : {&obstacles, &border}) {
        for (const CellBlock& block : solid->Blocks()) {
            AddBox(colliders, Tags::kObstacle, Collision::kScenery, WorldRectOf(block, data.mapSize));
        }
    }
    AddBox(colliders, Tags::kCameraRange, Collision::kArea, MapCameraRange(data.mapSize));
}

} // namespace holdout

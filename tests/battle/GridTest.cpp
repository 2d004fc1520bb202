/*
 * Checks the map's geometry: where footprints lie in the world, which cells are taken, whether a
 * shape fits, and how a sprite is cut into cells. Grids are built directly from sizes and cell
 * lists, while shapes and slices come from shared managers. Misuse must be logged and answered
 * with a fallback value, so two tests compare the captured messages in order.
 */
#include <gmock/gmock.h>

#include "battle/map/GridManager.h"
#include "battle/map/MapTextureManager.h"
#include "battle/map/ShapeDefinitionManager.h"
#include "support/LogCapture.h"

namespace holdout {
namespace {

using namespace Qovi::Game;
using testing::ElementsAre;

TEST(GridTest, FootprintsAreCentredOnTheOriginAndOutsideIsAnError) {
    test::LogCapture log;
    const GridManager grid(4, 3, {}, {});
    // Cells are one unit wide and row 0 is at the top: in a 4 by 3 grid the first cell's centre is
    // (-1.5, 1), and a 2x2 footprint from there centres on (-1, 0.5).
    EXPECT_EQ(grid.GetWorldPos(0, 0, 1, 1), Vec2(-1.5f, 1));
    EXPECT_EQ(grid.GetWorldPos(0, 0, 2, 2), Vec2(-1, 0.5f));
    EXPECT_EQ(grid.GetWorldPos(4, 0, 1, 1), Vec2(0));
    EXPECT_TRUE(GridManager(0, 3, {}, {}).IsOccupied(0, 0));
    EXPECT_THAT(log.errors,
                ElementsAre("[GridManager] GetWorldPos(4, 0, 1, 1) 超出网格范围",
                            "[GridManager] 网格尺寸(0, 3) 必须大于0", "[GridManager] IsOccupied(0, 0) 超出网格范围"));
}

TEST(GridTest, PadsClaimOneSideAfterAnother) {
    test::LogCapture log;
    const MapTowerData cell{{1, 1}, "2x2"};
    GridManager grid(4, 4, {}, {&cell, 1});
    for (const TowerCellUpgradeType side : EnumValues<TowerCellUpgradeType>()) {
        // Asking also claims the side it returns, which is why the same question gets a different
        // answer each time. Once all sides are gone, the answer falls back to Top with an error.
        EXPECT_EQ(grid.GetTowerCellUpgradeType({1, 1}, "2x2"), side);
    }
    // The cell covers columns and rows 1 to 2, so (3, 2) lies on its right side and (3, 3) only
    // touches its corner. Claimed sides are recorded apart from ordinary occupation.
    EXPECT_TRUE(grid.IsTowerCellOccupied(3, 2));
    EXPECT_FALSE(grid.IsOccupied(3, 2));
    EXPECT_FALSE(grid.IsTowerCellOccupied(3, 3));
    EXPECT_EQ(grid.GetTowerCellUpgradeType({1, 1}, "2x2"), TowerCellUpgradeType::Top);
    EXPECT_THAT(log.errors, ElementsAre("[Qovi.Game.GridManager] 四周地块都被占用，默认返回top"));
}

TEST(GridTest, AShapeFitsOnlyInsideTheGridOnFreeCells) {
    const ShapeDefinition& wide = *ShapeDefinitionManager::GetShapeDefinition("1x2");
    EXPECT_TRUE(wide.CanPlaceAt(3, 1, {1, 0}));
    EXPECT_FALSE(wide.CanPlaceAt(3, 1, {2, 0}));
    // From column 1 the shape covers columns 1 and 2, so one taken cell at its far end is enough
    // to refuse it.
    EXPECT_FALSE(wide.CanPlaceAt(3, 1, {1, 0}, std::array{Vec2i(2, 0)}));
}

TEST(GridTest, SlicesRunFromTheTopLeftAndAreCached) {
    const Sprite& whole = *Sprite::Get("cells/turret");
    const auto pieces = MapTextureManager::Instance()->GetOrCreateSliceSpirtes(whole, 2, 3);
    ASSERT_EQ(pieces.size(), 6);
    EXPECT_EQ(pieces[0]->rect.min, whole.rect.min);
    EXPECT_EQ(pieces[5]->rect.max, whole.rect.max);
    EXPECT_EQ(SpriteSlicingUtility::GetSubSpriteAt(pieces, 1, 1, 3)->name, "cells/turret_r1_c1");
    // Equal pointers show that the second request got the same pieces, not new ones cut alike.
    EXPECT_EQ(MapTextureManager::Instance()->GetOrCreateSliceSpirtes(whole, 2, 3), pieces);
}

} // namespace
} // namespace holdout

/*
 * Checks the weighted random picks of quality, item count and fragment for the daily offers. The
 * picks read GameConfig's tables and the shared random source, so the tests fill the tables or
 * seed the source first.
 */
#include "services/WeightSelector.h"

#include "data/GameConfig.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace holdout {
namespace {

using enum Quality;

Quality Pick(std::initializer_list<QualityWeight> weights) { return WeightSelector::PickDailyItemQuality(weights); }

TEST(WeightSelector, NeverDrawsAWeightOfZeroOrLess) {
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(Pick({{Green, 0}, {Purple, 5}, {Red, 0}}), Purple);
        ASSERT_EQ(Pick({{Green, -3}, {Blue, 2}}), Blue);
    }
    const test::LogCapture log;
    // With no positive weight the first entry's quality is taken, and an empty list gives Green.
    EXPECT_EQ(Pick({{Gold, 0}, {Red, -1}}), Gold);
    EXPECT_EQ(Pick({}), Green);
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(WeightSelector, EachRollGivesItsCount) {
    Random::Seed(1);
    // A second stream with the same seed foretells the rolls, provided that a pick uses exactly
    // one.
    RandomStream rolls(1);
    for (int i = 0; i < 1000; ++i) {
        const int roll = rolls.Int(0, 51);
        // Each threshold reached adds one: a roll of 36 passes 20 and 35 and gives 3.
        ASSERT_EQ(WeightSelector::PickDailyItemCount(), 1 + (roll >= 20) + (roll >= 35) + (roll >= 45) + (roll >= 49));
    }
}

TEST(WeightSelector, FallsBackToTheOtherKindAndKeepsItsPoolsOverAReload) {
    const GunData gun{.quality = Green};
    const TowerData greenTower{.quality = Green}, blueTower{.quality = Blue};
    GameConfig::LoadConfig();
    GameConfig::gunDatas = {{GunName::AK47, &gun}};
    GameConfig::towerDatas = {{TowerName::尖刺陷阱, &greenTower}, {TowerName::捕兽夹, &blueTower}};

    using testing::FieldsAre;
    EXPECT_THAT(WeightSelector::PickDailyGunOrTowerFragment(Green, true), FieldsAre(&gun, nullptr));
    EXPECT_THAT(WeightSelector::PickDailyGunOrTowerFragment(Green, false), FieldsAre(nullptr, &greenTower));
    // No gun is Blue, so the wish for a gun ends with the tower.
    EXPECT_THAT(WeightSelector::PickDailyGunOrTowerFragment(Blue, true), FieldsAre(nullptr, &blueTower));
    GameConfig::LoadConfig();
    // The pools still hold the three rows from before the reload, none of them Red.
    EXPECT_FALSE(WeightSelector::PickDailyGunOrTowerFragment(Red, true));
}

} // namespace
} // namespace holdout

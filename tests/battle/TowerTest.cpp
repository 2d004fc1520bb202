/*
 * Runs built towers through frames and seconds on the arena's field and checks how they act on
 * what is around them: walls close and reopen the path grid, traps and turrets wear dummies down,
 * baits draw zombies to themselves. A test builds its tower, lets time pass so that the build can
 * end, and then measures. Expected damage and wall health are read from the tower's level data, so
 * these checks follow a change of the tables.
 */
#include "battle/UnitArena.h"

#include "battle/effects/AttackNumEffect.h"
#include "battle/units/DamageableTower.h"

namespace holdout {
namespace {

using enum TowerName;
using TowerTest = UnitArena;

TEST_F(TowerTest, AnUpgradeDuringTheBuildStillFinishesItAtFullSize) {
    const EventSpy built(GameEvents::OnTowerBuild);
    int count = 0;
    for (const auto& [name, data] : GameConfig::TowerDatas()) {
        SCOPED_TRACE(ToString(name));
        TowerBase& tower = Build(name, {3 * count - 9, 8});
        for (int level = 2; level <= TowerBase::MAX_TOWER_LEVEL; ++level) {
            // The upgrades come five frames apart, while the tower is still growing. The spy must
            // see one build event per tower, not one per level, and scale and rotation must end at
            // their resting values.
            RunFrames(5);
            tower.Upgrade();
        }
        RunSeconds(1);
        EXPECT_EQ(built.count, ++count);
        EXPECT_EQ(tower.GetObject().LocalScale(), Vec2(1));
        EXPECT_EQ(tower.GetObject().LocalRotation(), 0);
        EXPECT_EQ(tower.towerSkeleton->Current()->Name(), "lv3");
    }
}

TEST_F(TowerTest, ABrokenWallOpensTheWayAndComesBackWholeAtItsLevel) {
    FenceWithGate();
    const auto open = [] { return PathGrid::Active()->PathExists(Vec2(0, 8), Vec2(0)); };
    auto& wall = Build<DamageableTower>(油桶路障, {0, 3});
    // Health of the second level, because the wall is upgraded before it is measured. The upgrade
    // must also make good the first 10 points: if they carried over, a hit of a quarter would
    // leave the bar below 0.75.
    const float health = wall.towerData->defenseTowerLevelData[0].health_2;
    RunSeconds(1);
    EXPECT_FALSE(open());
    wall.TakeDamage(10);
    wall.Upgrade();
    wall.TakeDamage(health / 4);
    EXPECT_FLOAT_EQ(wall._imgHealth->fillAmount, 0.75f);

    RunFrames(3);
    // Three quarters are left, so this hit overshoots. The way must open within the call, since no
    // frame runs before the check.
    wall.TakeDamage(health);
    EXPECT_TRUE(open());
    EXPECT_FALSE(wall.GetObject().ActiveSelf());

    // The broken wall is switched off, not destroyed, so the same reference stays usable and must
    // return with second-level health.
    TowerManager::I()->ResetAllTower();
    RunSeconds(1);
    EXPECT_FALSE(open());
    EXPECT_EQ(wall.CurrentHealth(), health);
    EXPECT_EQ(wall.collider2D()->Bounds().Size(), Vec2(2));
}

TEST_F(TowerTest, AWallBuiltUnderTheCharacterLeavesItFreeOnItsOwnSide) {
    FenceWithGate();
    for (const float x : {-0.6f, -0.3f, 0.f, 0.3f, 0.6f}) {
        for (const float y : {-1.2f, -0.8f, -0.4f, 0.4f, 0.8f}) {
            SCOPED_TRACE(fmt::format("{} {}", x, y));
            player->GetObject().SetPosition({x, 3 + y});
            TowerBase& wall = Build(油桶路障, {0, 3});
            RunSeconds(1);
            const float side = std::copysign(1.f, y);
            // The wall covers y from 2 to 4, so the character must end more than 0.3 clear of the
            // face on its own side, and below 2.3 from the centre so that it is not flung away.
            // The offsets leave out 0, which belongs to neither side.
            EXPECT_GT((PlayerPosition().y - 3) * side, 1.3f);
            EXPECT_LT(Distance(PlayerPosition(), {0, 3}), 2.3f);
            wall.DestroyTower();
        }
    }
}

TEST_F(TowerTest, ATrapHurtsEveryZombieOnItAtItsRateAndShowsAKillWhereItHappened) {
    const TrapTowerLevelData& row = Build(尖刺陷阱, {6, 6}).towerData->trapTowerLevelData[0];
    RunSeconds(1);
    const ZombieBase &first = Dummy({5.5f, 6}), &second = Dummy({6.5f, 6}), &beside = Dummy({8, 6});
    // The value acts as hits per second: 2.5 divided by it spans two and a half periods, with hits
    // at 0, 1 and 2 periods, hence three.
    RunSeconds(2.5 / row.attackInterval_1);
    EXPECT_EQ(DamageTaken(first), 3 * row.damage_1);
    EXPECT_EQ(DamageTaken(second), 3 * row.damage_1);
    EXPECT_EQ(DamageTaken(beside), 0);

    const ZombieBase& weak = Spawn(ZombieName::普通僵尸, {6, 6.7f}, 0.01f);
    ASSERT_TRUE(Within(1, [&] { return weak.isDead; }));
    for (const auto* number : Live<AttackNumEffect>()) EXPECT_GT(number->GetObject().Position().x, 4);
}

TEST_F(TowerTest, ATurretShootsOnlyWhatIsInRangeAndInSight) {
    const TurretTowerLevelData& row = Build(赤铜MK_I, {0, 7}).towerData->turretTowerLevelData[0];
    Obstacle({-2, 7}, {1, 1});
    const ZombieBase &hidden = Dummy({-3, 7}), &far = Dummy({row.attackRange_1 + 0.01f, 7});
    RunSeconds(2);
    EXPECT_EQ(DamageTaken(hidden) + DamageTaken(far), 0);

    // The dummy of the first pass still stands in range during the second, so the one at 0.5
    // reaches the full rate only if the turret turns to the nearer target.
    for (const float distance : {row.attackRange_1 - 0.01f, 0.5f}) {
        const ZombieBase& target = Dummy({0, 7 - distance});
        RunSeconds(4);
        EXPECT_NEAR(DamageTaken(target) / row.damage_1, 4 * row.attackInterval_1, 1.5);
    }
}

TEST_F(TowerTest, ABaitHoldsTheZombiesInItsRadiusUntilItFalls) {
    auto& bait = Build<DamageableTower>(鸡腿诱饵, {0, 8});
    const ZombieBase &near = Dummy({-2.5f, 8}), &far = Dummy({4, 8});
    RunSeconds(1.5);
    EXPECT_EQ(near.AttackTarget(), &bait);
    EXPECT_EQ(far.AttackTarget(), player.Get());

    bait.Upgrade();
    RunSeconds(1);
    // The new bait is 2 from the far zombie and the old one 4, yet a zombie already held must not
    // change over.
    auto& other = Build<DamageableTower>(烤鸡诱饵, {6, 8});
    RunSeconds(1);
    EXPECT_EQ(far.AttackTarget(), &bait);

    bait.TakeDamage(1e6f);
    RunSeconds(0.4);
    EXPECT_EQ(near.AttackTarget(), player.Get());
    EXPECT_EQ(far.AttackTarget(), &other);
}

} // namespace
} // namespace holdout

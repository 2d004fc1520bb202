/*
 * Sets zombies loose on the arena's field and checks how they choose a target, move, strike, die
 * and come back from the pool. Many checks wait with Within for a first event, such as the first
 * loss of health, and then run a fixed time to count what follows. Pooled objects live several
 * lives, so a number of tests kill a zombie in the middle of an action and look for traces of it
 * in the next life. Positions are chosen around the character, which starts at the origin.
 */
#include "battle/UnitArena.h"

#include "battle/units/DCZombie.h"
#include "battle/units/DamageableTower.h"
#include "battle/units/EnemyIndicator.h"
#include "battle/units/PoliceZombie.h"
#include "battle/units/Posion.h"
#include "battle/units/ZombieHealth.h"

namespace holdout {
namespace {

using enum ZombieName;

class ZombieTest : public UnitArena {
protected:
    static Vec2 Where(const Component& unit) { return unit.GetObject().Position(); }
    // Counts from full health, not from the last call, so a later check that expects the same
    // figure proves that nothing more was lost.
    int HealthLost() const { return player->playerLevelData->hp - player->currentHP; }

    /// Kills it and takes the same object out of its pool again.
    static void Recycle(ZombieBase& zombie, Vec2 position) {
        // Read before the kill, as the object may be given new data once it is back in its pool.
        const ZombieName name = zombie.zombieData->zombieName;
        zombie.TakeDamage(1e6f);
        // The pool may hand out another object first. Such a stranger is killed and the pool is
        // asked again until the wanted one appears. No frame runs in between, so a zombie has to
        // be back in its pool as soon as the killing hit returns.
        for (ZombieBase* next = nullptr; (next = &Spawn(name, position)) != &zombie;) next->ForceDie();
    }
};

TEST_F(ZombieTest, WalksRoundAnObstacleAndStrikesOnceASecond) {
    Obstacle({0, 3}, {6, 2});
    const ZombieBase& zombie = Spawn(普通僵尸, {0, 6});
    ASSERT_TRUE(Within(10, [&] { return HealthLost() > 0; }));
    // The wait above ends at the first strike. Strikes at 0, 1 and 2 seconds from there make three
    // in 2.5 seconds.
    RunSeconds(2.5);
    EXPECT_EQ(HealthLost(), 3 * zombie.zombieData->damage);
}

TEST_F(ZombieTest, ACrowdNeitherPilesUpNorShovesTheCharacter) {
    PlayerData::currentLevel = LevelName::教程关;
    for (int i = 0; i < 60; ++i) {
        Spawn(i % 4 ? 普通僵尸 : 胖僵尸, {5, 0});
        RunSeconds(0.1);
    }
    RunSeconds(10);
    EXPECT_LT(Length(PlayerPosition()), 0.1f);
    const auto crowd = Live<ZombieBase>();
    // Starts at 1, so only pairs closer than that change it, and a lone zombie would pass.
    float closest = 1;
    for (const ZombieBase* a : crowd) {
        for (const ZombieBase* b : crowd) {
            if (a != b) closest = std::min(closest, Distance(Where(*a), Where(*b)));
        }
    }
    EXPECT_GT(closest, 0.4f);
}

TEST_F(ZombieTest, TheCharacterCannotRamACrowdThroughAWall) {
    PlayerData::currentLevel = LevelName::教程关;
    Obstacle({0, 5.5f}, {30, 1});
    // The two posts leave a lane from x = -0.5 to 0.5 that the wall at y = 5 closes at the top.
    // Pushed upwards, the crowd has nowhere to go, and afterwards each zombie must be in the lane
    // or out at its mouth, below 0.3.
    for (const float x : {-1.f, 1.f}) Obstacle({x, 2.5f}, {1, 5});
    for (int i = 0; i < 6; ++i) Spawn(i % 3 ? 普通僵尸 : 胖僵尸, {0, 1 + 0.7f * i});
    GamePanel::playerMoveDirection = {0, 1};
    RunSeconds(5);
    GamePanel::playerMoveDirection = {0, -1};
    RunSeconds(2);
    for (const ZombieBase* zombie : Live<ZombieBase>()) {
        EXPECT_LT(Where(*zombie).y, 5);
        EXPECT_TRUE(Where(*zombie).y < 0.3f || std::abs(Where(*zombie).x) < 0.5f) << Where(*zombie).x;
    }
}

TEST_F(ZombieTest, EveryKindStrikesAWallFromFaceAndCorner) {
    player->GetObject().SetPosition({0, -14});
    auto& wall = Build<DamageableTower>(TowerName::油桶路障, {0, 3});
    RunSeconds(1);
    for (const ZombieName name : EnumValues<ZombieName>()) {
        for (const Vec2 from : {Vec2(0, 6), Vec2(3, 6), Vec2(-3, 3.8f), Vec2(-2.5f, 0.5f)}) {
            // Set anew for each zombie, so that the wall stands at 1000 again and the loss waited
            // for is the work of this one alone.
            wall.SetMaxHealth(1000);
            ZombieBase& zombie = Spawn(name, from);
            EXPECT_TRUE(Within(6, [&] { return wall.CurrentHealth() < 1000; })) << ToString(name) << " " << from.x;
            // The qualified call bypasses overrides, so whatever a kind adds to its own death does
            // not disturb the next round.
            zombie.ZombieBase::Die();
        }
    }
}

TEST_F(ZombieTest, AWallIsPreferredToTheCharacterOnlyWhenItIsNearer) {
    auto& wall = Build<DamageableTower>(TowerName::油桶路障, {0, 8});
    RunSeconds(1);
    // Distance counts to the centres: from 4.1 the wall is 3.9 away and the character 4.1. From 4
    // both are 4 away, and the tie goes to the character.
    EXPECT_EQ(Spawn(普通僵尸, {0, 4.1f}).AttackTarget(), &wall);
    EXPECT_EQ(Spawn(普通僵尸, {0, 4}).AttackTarget(), player.Get());
}

TEST_F(ZombieTest, ShutOutTheyBreakTheWallAndComeThrough) {
    FenceWithGate();
    auto& wall = Build<DamageableTower>(TowerName::油桶路障, {0, 3});
    RunSeconds(1);
    wall.SetMaxHealth(60);
    const ZombieBase& zombie = Spawn(胖僵尸, {6, 5});
    EXPECT_EQ(zombie.AttackTarget(), &wall);
    ASSERT_TRUE(Within(15, [&] { return wall.Status() == TowerStatus::Destroy; }));
    EXPECT_EQ(zombie.AttackTarget(), player.Get());
    // The zombie has been outside the fence until now, so no strike can have reached the character
    // before the wall fell.
    EXPECT_EQ(HealthLost(), 0);
    EXPECT_TRUE(Within(8, [&] { return HealthLost() > 0; }));
}

TEST_F(ZombieTest, ShutOutTheyFindTheWallThoughItsNearestFaceIsOnTheInside) {
    // The character's yard, whose gate opens upwards, away from the zombie.
    Obstacle({-3, 3}, {4, 2});
    Obstacle({3, 3}, {4, 2});
    Obstacle({-4, -1}, {2, 6});
    Obstacle({4, -1}, {2, 6});
    Obstacle({0, -3}, {6, 2});
    auto& wall = Build<DamageableTower>(TowerName::油桶路障, {0, 3});
    RunSeconds(1);
    wall.SetMaxHealth(60);
    // The character is 7 away and the wall 10, so nearness alone would pick the character. With
    // the yard closed the zombie must take the wall, and it has to walk round to the upper face at
    // y = 4, as the lower one at y = 2 lies inside.
    Spawn(胖僵尸, {0, -7});
    EXPECT_TRUE(Within(60, [&] { return wall.Status() == TowerStatus::Destroy; }));
}

TEST_F(ZombieTest, OnlySmallOnesAreKnockedBackAndNoneCarriesThePauseIntoItsNextLife) {
    ZombieBase &small = Spawn(普通僵尸, {8, 0}), &large = Spawn(胖僵尸, {-8, 0});
    RunSeconds(1);
    const Vec2 smallAt = small.rb2d->Position(), largeAt = Where(large);
    small.TakeDamage(1);
    large.TakeDamage(1);
    RunFrames(5);
    // The small one is thrown 0.3 away from the character, while the large one keeps walking
    // towards it through the hit.
    EXPECT_NEAR(Where(small).x, smallAt.x + 0.3f, 0.01f);
    EXPECT_GT(Where(large).x, largeAt.x);

    const EventSpy deaths(GameEvents::OnZombieDie);
    large.TakeDamage(1e6f);
    large.TakeDamage(1e6f);
    EXPECT_EQ(deaths.count, 1);
    // The small one was hit five frames ago and is still held by the knock. In its next life it
    // must walk straight down from y = 8 at once, with full health.
    Recycle(small, {0, 8});
    RunSeconds(1);
    EXPECT_NEAR(Where(small).x, 0, 0.05f);
    EXPECT_LT(Where(small).y, 7);
    EXPECT_EQ(small.GetHealthPercentage(), 1);
    EXPECT_TRUE(Live<ZombieHealth>().empty());
}

TEST_F(ZombieTest, TheHealthBarShowsAtEachHitAndFadesASecondLater) {
    ZombieBase& zombie = Dummy({4, 0});
    zombie.TakeDamage(zombie.currentHealth / 4);
    RunSeconds(1.15);
    const ZombieHealth& bar = *zombie.zombieHealth;
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.75f);
    EXPECT_EQ(Where(bar), Where(zombie) + bar.healthBarOffset);
    // The bar rests at 0.5 and starts to fade after a second, so at 1.15 it is already below 0.4.
    // The second hit starts the second over, which is why it is back at exactly 0.5 after 0.9, and
    // gone by 1.4.
    EXPECT_LT(bar.healthBarCanvasGroup->alpha, 0.4f);
    zombie.TakeDamage(1);
    RunSeconds(0.9);
    EXPECT_EQ(bar.healthBarCanvasGroup->alpha, 0.5f);
    RunSeconds(0.5);
    EXPECT_FALSE(bar.GetObject().ActiveSelf());
}

TEST_F(ZombieTest, AThrowerStandsOffAndItsPoisonHurtsThreeTimesOnTheOldSpot) {
    const ZombieBase& thrower = Spawn(实验员僵尸, {7, 0});
    const float damage = thrower.zombieData->damage;
    ASSERT_TRUE(Within(3, [&] { return HealthLost() > 0; }));
    // Long enough for one pool of poison to do its three hits and vanish, but too short for the
    // next to land.
    RunSeconds(3.7);
    EXPECT_EQ(HealthLost(), 3 * damage);
    EXPECT_NEAR(Where(thrower).x, 6, 0.1f);
    EXPECT_TRUE(Live<Posion>().empty());

    ASSERT_TRUE(Within(2, [] { return !Live<Posion>().empty(); }));
    // The character leaves after the throw, and the poison must still come down where it stood.
    player->GetObject().SetPosition({2, 2});
    RunSeconds(4);
    EXPECT_EQ(HealthLost(), 3 * damage);
}

TEST_F(ZombieTest, AThrowerIsNotLeftFrozenByADeathOrABait) {
    ZombieBase& thrower = Spawn(实验员僵尸, {5, 0});
    // Three frames bring the thrower into its first throw, so the kill cuts that throw short.
    RunFrames(3);
    Recycle(thrower, {5, 0});
    EXPECT_TRUE(Within(1, [] { return !Live<Posion>().empty(); }));

    auto& bait = Build<DamageableTower>(TowerName::鸡腿诱饵, {5, 2.8f});
    const float health = bait.CurrentHealth();
    EXPECT_TRUE(Within(4, [&] { return bait.CurrentHealth() < health; }));
}

TEST_F(ZombieTest, AChargerRushesHitsOnceAndStartsItsNextLifeAtRest) {
    ZombieBase& charger = Spawn(保安僵尸, {4, 0});
    ASSERT_TRUE(Within(0.85f, [&] { return HealthLost() > 0; }));
    RunSeconds(0.4);
    EXPECT_EQ(HealthLost(), charger.zombieData->damage);
    EXPECT_LT(Length(PlayerPosition()), 0.05f);

    Recycle(charger, {4, 0});
    // Waits until the rush is under way, so that the next kill interrupts it at speed. Left-over
    // velocity or drag would then spoil the plain walk of one second, which covers exactly the
    // zombie's speed from y = 12.
    ASSERT_TRUE(Within(1, [&] { return Length(charger.rb2d->Velocity()) > 5; }));
    Recycle(charger, {0, 12});
    EXPECT_EQ(charger.rb2d->drag, 0);
    RunSeconds(1);
    EXPECT_NEAR(Distance(Where(charger), {0, 12 - charger.zombieData->speed}), 0, 0.2f);
}

TEST_F(ZombieTest, AChargerThatMissesStopsOnTheSpotAndWalksOn) {
    const ZombieBase& charger = Spawn(保安僵尸, {3, 0});
    RunFrames(3);
    // The charger has already chosen its goal, so it must rush to the old spot at the origin and
    // stop there instead of following.
    player->GetObject().SetPosition({0, 9});
    RunSeconds(0.9);
    EXPECT_LT(Length(Where(charger)), 0.5f);
    RunSeconds(1);
    EXPECT_EQ(charger.targetSprite->Current()->Name(), "Move");
    EXPECT_EQ(HealthLost(), 0);
}

TEST_F(ZombieTest, ASplitterLeavesTwoNormalZombiesWhereItFell) {
    Spawn(双头僵尸, {5, 5}).TakeDamage(1e6f);
    std::vector<float> places;
    for (const ZombieBase* half : Live<ZombieBase>()) {
        EXPECT_EQ(half->zombieData->zombieName, 普通僵尸);
        places.push_back(Where(*half).x);
    }
    EXPECT_THAT(places, testing::UnorderedElementsAre(testing::FloatEq(4.7f), testing::FloatEq(5.3f)));
}

TEST_F(ZombieTest, AWaveMarkerKeepsItsSizeThroughThePool) {
    auto& marker = *TakeFromPool<EnemyIndicator>(PoolName::敌人数量指示器);
    GiveBack(PoolName::敌人数量指示器, marker);
    // The same object must come back, or the checks below would look at a fresh marker that has
    // never been through the pool.
    ASSERT_EQ(TakeFromPool<EnemyIndicator>(PoolName::敌人数量指示器), &marker);
    marker.Init(胖僵尸, 12);
    EXPECT_LT(marker.GetObject().WorldRect().Size().x, 1.5f);
    EXPECT_EQ(marker.enemyCountText->GetText(), "12");
    EXPECT_EQ(marker.markerSkeleton->Data(), SkeletonData::Get("zombies/fat"));
}

} // namespace
} // namespace holdout

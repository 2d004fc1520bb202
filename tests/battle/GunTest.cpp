/*
 * Runs the guns and bullets in a simulated arena, from picking a target through firing and
 * reloading to damage and the numbers shown for it. Most tests place motionless targets, open fire
 * and step time until the gun reacts. The last one skips the gun and takes bullets straight from
 * the pool, so that owner, damage and penetration are exact. Bonuses are written directly into the
 * numeric box, with no card involved.
 */
#include "battle/UnitArena.h"

#include "battle/effects/AttackNumEffect.h"
#include "battle/units/Bullet.h"
#include "battle/units/ShotGun.h"

namespace holdout {
namespace {

class GunTest : public UnitArena {
protected:
    GunBase& Weapon() { return *player->playerWeapon; }

    static void FireBullet(BulletOwner owner, Vec2 from, float damage, int penetration) {
        Bullet& bullet = *TakeFromPool<Bullet>(PoolName::Bullet);
        bullet.GetObject().SetPosition(from);
        bullet.Init(owner, damage, 20, 10, {1, 0}, penetration, true);
    }
};

TEST_F(GunTest, EveryGunHitsAZombieThatStandsAgainstTheCharacterOrFartherOff) {
    RunSeconds(3);
    for (const auto& [name, data] : GameConfig::GunDatas()) {
        for (const Vec2 place : {Vec2(0.72f, 0), Vec2(0, -0.72f), Vec2(-1.1f, 0.2f), Vec2(1, 1.5f)}) {
            SCOPED_TRACE(fmt::format("{} at {} {}", name, place.x, place.y));
            NewCharacter(name);
            EXPECT_EQ(Weapon().GetObject().Get<ShotGun>() != nullptr, data->gunType == GunType::Shotgun);
            ZombieBase& zombie = Dummy(place);
            OpenFire();
            // An assertion, because the direction and damage checks below mean nothing unless a
            // shot was fired.
            ASSERT_TRUE(Within(0.2f, [&] { return Weapon().currentBulletCount < Weapon().GetAmmoCapacity(); }));
            // A dot product above 0.7 allows about 45 degrees off the line to the zombie, which
            // leaves room for spread. The loop may find no bullet, as one fired at close range can
            // already have hit.
            for (const Bullet* bullet : Live<Bullet>()) EXPECT_GT(Dot(bullet->direction, Normalized(place)), 0.7f);
            EXPECT_TRUE(Within(0.2f, [&] { return DamageTaken(zombie) > 0; }));
            zombie.ForceDie();
            // Gives stray bullets time to vanish, so the next gun starts with none in the air.
            RunSeconds(1.1);
            EXPECT_TRUE(Live<Bullet>().empty());
        }
    }
}

TEST_F(GunTest, TargetsTheNearestZombieInRangeThatNoObstacleHides) {
    // The obstacle hides the zombie at 2.5, and the other one stands half a unit out of range, so
    // the gun must keep its full magazine.
    Obstacle({1.5f, 0}, {1, 1});
    Dummy({2.5f, 0});
    Dummy({-Weapon().gunCurrentLevelData->range - 0.5f, 0});
    OpenFire();
    RunSeconds(1);
    EXPECT_EQ(Weapon().currentBulletCount, Weapon().GetAmmoCapacity());
    EXPECT_EQ(Weapon().rangeCircleRenderer->color, kWhite);

    // With 1.5 times the range, the zombie at range + 0.5 comes within reach if the range is above
    // 1, and the circle turns green.
    Box().attackRangePercent = 50;
    RunFrames(2);
    EXPECT_EQ(Weapon().rangeCircleRenderer->color, (Color{0, 1, 0, 1}));
    EXPECT_NEAR(Distance(Weapon().rangeCircleRenderer->points[7], Weapon().GetObject().Position()),
                1.5f * Weapon().gunCurrentLevelData->range, 0.01f);
    // At distance 4 this is farther than the hidden zombie at 2.5, so the result also shows that
    // the hidden one is still passed over.
    const ZombieBase& nearer = Dummy({0, 4});
    RunFrames();
    EXPECT_EQ(Weapon().GetNearestVisibleEnemy(), &nearer.GetObject());
}

TEST_F(GunTest, EmptiesItsMagazineAtItsRateAndReloads) {
    const EventSpy started(GameEvents::OnPlayerReloadStarted), finished(GameEvents::OnPlayerReloadFinished);
    Dummy({3, 0});
    RunSeconds(1);
    OpenFire();
    const double start = Time::Now();
    ASSERT_TRUE(Within(20, [&] { return Weapon().currentBulletCount == 0; }));
    // The first shot needs no wait, so n rounds take n - 1 intervals: 30 rounds at 10 per second
    // would be gone after 2.9 s.
    EXPECT_NEAR(Time::Now() - start, (Weapon().GetAmmoCapacity() - 1) / Weapon().gunCurrentLevelData->fireRate, 0.25);
    EXPECT_EQ(started.count, 1);
    RunSeconds(Weapon().GetReloadTime() - 0.05);
    EXPECT_EQ(finished.count, 0);
    RunSeconds(0.1);
    EXPECT_EQ(finished.count, 1);
    // Fire is still open, so one round has already left the new magazine by the time this is read.
    EXPECT_EQ(Weapon().currentBulletCount, Weapon().GetAmmoCapacity() - 1);

    Box().fireRatePercent = -100;
    // The magazine is only one round short here, yet the change of round is followed by a second
    // reload.
    EventManager::TriggerEvent(GameEvents::OnRoundChanged);
    RunSeconds(0.6);
    EXPECT_EQ(started.count, 2);

    // An infinite magazine cuts the reload short.
    const EventSpy shots(GameEvents::OnPlayerBulletChanged);
    const int left = Weapon().currentBulletCount;
    OpenFire();
    Weapon().EnableInfiniteAmmo();
    RunFrames();
    EXPECT_EQ(shots.count, 1);
    // With infinite ammo the bullet event still comes, but the count stays as it was.
    EXPECT_EQ(Weapon().currentBulletCount, left);
}

TEST_F(GunTest, AShotgunFiresItsRowsPelletsAndTheExtraOnes) {
    NewCharacter(GunName::短管霰弹枪);
    const ShotgunLevelData& row = Weapon().gunData.shotgunLevelData.at(0);
    Box().extraBullet = 2;
    // Set to show that it does not reach the pellets: they keep the penetration of the gun's
    // level, while the extra bullets and the damage percent do count.
    Box().extraPenetration = 5;
    Box().damagePercent = 200;
    Dummy({3, 0});
    OpenFire();
    // Stops on the first frame with bullets, while the whole volley is still in flight and can be
    // counted.
    ASSERT_TRUE(Within(3, [] { return !Live<Bullet>().empty(); }));
    EXPECT_EQ(std::ssize(Live<Bullet>()), row.shotgunPelletCount + 2);
    for (const Bullet* pellet : Live<Bullet>()) {
        EXPECT_FLOAT_EQ(pellet->damage, 2 * Weapon().gunCurrentLevelData->damage * row.shotgunPelletDamageScale);
        EXPECT_EQ(pellet->penetration, Weapon().gunCurrentLevelData->penetration);
    }
}

TEST_F(GunTest, ABulletPiercesItsNumberOfZombiesAndStopsAtAnObstacle) {
    const EventSpy hits(GameEvents::OnPlayerAttackedEnemy);
    std::vector<ZombieBase*> row;
    for (const float x : {2.f, 3.f, 4.f, 7.f}) row.push_back(&Dummy({x, 8}));
    Obstacle({5.5f, 8}, {1, 1});
    const auto damage = [&] {
        std::vector<float> taken;
        for (const ZombieBase* zombie : row) taken.push_back(DamageTaken(*zombie));
        return taken;
    };
    // The shown text is rounded with halves going to the even number: 12.5 reads 12 and 13.5 reads
    // 14. The colour tells the character's hits from a tower's.
    const auto number = [](const char* text, Color color) {
        return testing::Truly([=](const AttackNumEffect* shown) {
            return shown->_txtNum->GetText() == text && shown->_txtNum->color == color;
        });
    };

    FireBullet(BulletOwner::Player, {0, 8}, 12.5f, 2);
    RunSeconds(0.4);
    EXPECT_THAT(damage(), testing::ElementsAre(12.5f, 12.5f, 0, 0));
    EXPECT_THAT(Live<AttackNumEffect>(), AllOf(testing::SizeIs(2), Each(number("12", Color::Hex(0xffeb04)))));
    // Lets the first two numbers disappear, or the count of three below would include them.
    RunSeconds(2);

    FireBullet(BulletOwner::Tower, {0, 8}, 13.5f, 10);
    RunSeconds(0.4);
    // The first two zombies now stand at 12.5 + 13.5 = 26. The one at 7 stays unhurt although the
    // bullet could pierce ten, because the obstacle at 5.5 ends its flight.
    EXPECT_THAT(damage(), testing::ElementsAre(26, 26, 13.5f, 0));
    EXPECT_THAT(Live<AttackNumEffect>(), AllOf(testing::SizeIs(3), Each(number("14", kWhite))));
    // Still the two hits of the first bullet, as a tower's hits do not raise the player's event.
    EXPECT_EQ(hits.count, 2);
    EXPECT_TRUE(Live<Bullet>().empty());
    RunSeconds(2);
    EXPECT_TRUE(Live<SkeletonEffect>().empty());
    EXPECT_TRUE(Live<AttackNumEffect>().empty());
}

} // namespace
} // namespace holdout

/*
 * Exercises contacts, moved bodies and spatial queries on balls and boxes. Listeners record
 * trigger events by name, and a test can hook into an enter to inspect the place of impact or to
 * remove an object in the middle of a step. Play advances the simulation between changes, while
 * the query test never calls it and so depends on current transforms. Many cases use high speeds,
 * so that several contacts fall within one step and their order matters.
 */
#include <gmock/gmock.h>

#include "Arena.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace engine::arena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down "+name" for an enter and "-name" for an exit.
struct Listener final : Component {
    std::vector<std::string> heard;
    int stays = 0;
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.GetObject().Name());
        // The name is written down before the hook runs, since the hook may remove either object.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.GetObject().Name()); }
};

Listener& MakeTrigger(Object& object) {
    ColliderOf(object).isTrigger = true;
    return object.Add<Listener>();
}

// A bullet is a tiny moving trigger, so it reports what it meets without being stopped by it.
Listener& Fire(Vec2 from, Vec2 velocity) {
    Object& bullet = Ball(from, 0.02f, "bullet");
    BodyOf(bullet).SetVelocity(velocity);
    return MakeTrigger(bullet);
}

TEST(Physics, BulletMeetsAllOnItsWayInOrderAtThePlaceOfImpact) {
    // The targets are made in a different order from the one in which they are met, so reporting
    // in order of creation would fail. With radii of 0.3 and 0.02, the bullet touches what lies
    // within 0.32 of its line, so "missed" at 0.35 stays out.
    Ball({5.75f, 0.1f}, 0.3f, "far");
    Box({5.4f, 0}, {0.05f, 2}, "fence");
    Ball({5, -0.28f}, 0.3f, "near");
    Ball({3, 0.35f}, 0.3f, "missed");
    for (const float speed : {20.f, 40.f, 90.f}) {
        // Shifting the start moves the impacts to different moments within a step. The contacts
        // come at about x = 4.85, 5.36 and 5.45, the last two less than 0.1 apart.
        for (float start = 0; start < 0.8f; start += 0.07f) {
            Listener& bullet = Fire({start, 0}, {speed, 0});
            std::vector<std::string> hits;
            bullet.onEnter = [&](Collider& other) {
                hits.push_back(other.GetObject().Name());
                const Vec2 place = bullet.GetObject().Position();
                // Within the callback the bullet must stand at the surface it touched and not at
                // the end of its step. 0.03 is its radius plus 0.01.
                EXPECT_LT(Distance(place, other.ClosestPoint(place)), 0.03f);
            };
            Play(0.4f);
            EXPECT_THAT(hits, ElementsAre("near", "fence", "far")) << speed << " from " << start;
            bullet.GetObject().DestroyNow();
        }
    }
}

TEST(Physics, EitherSideMayGoFromInsideAContact) {
    const std::function<void(Object&)> removals[] = {
        [](Object& object) { object.DestroyNow(); },
        [](Object& object) { object.SetActive(false); },
        [](Object& object) { ColliderOf(object).SetEnabled(false); },
        [](Object& object) {
            object.SetActive(false);
            // Coming back active somewhere else within the callback must not revive the contacts
            // still pending from the old place.
            object.SetActive(true);
            object.SetPosition(object.Position() + Vec2(0, 500));
        },
    };
    float y = 0;
    for (const auto& remove : removals) {
        // Both targets are on the bullet's way within one step.
        y += 5;
        Listener& first = Ball({0.3f, y}, 0.1f, "first").Add<Listener>();
        Listener& second = Ball({0.6f, y}, 0.1f, "second").Add<Listener>();
        int hits = 0;
        // The Ref turns empty when a removal destroys the bullet, which the clean-up after the
        // checks relies on.
        const Ref<Listener> spent = Fire({0, y}, {40, 0});
        spent->onEnter = [&](Collider&) {
            ++hits;
            remove(spent->GetObject());
        };
        Play(0.2f);
        EXPECT_EQ(hits, 1);
        // The bullet goes away inside its own callback, so the first target's side of the same
        // contact must no longer be reported, nor the second target reached.
        EXPECT_THAT(first.heard, IsEmpty());
        EXPECT_THAT(second.heard, IsEmpty());
        if (spent) spent->GetObject().DestroyNow();

        // Two bullets reach one target within one step.
        hits = 0;
        // The bullets start 0.1 apart in height, so one arrives first and removes the target. The
        // other must then find nothing.
        for (Listener* bullet : {&Fire({0.25f, y - 0.5f}, {0, 40}), &Fire({0.35f, y - 0.6f}, {0, 40})}) {
            bullet->onEnter = [&](Collider& other) {
                ++hits;
                remove(other.GetObject());
            };
        }
        Play(0.05f);
        EXPECT_EQ(hits, 1);
        while (Listener* listener = Object::FindComponent<Listener>()) listener->GetObject().DestroyNow();
        Play(0.05f);
    }
    EXPECT_EQ(Log::Count(Log::Level::Error), 0);
}

TEST(Physics, TriggerReportsEnterStayExitAndAFreshEnter) {
    Object& walker = Ball({0, 0}, 0.3f, "walker");
    Listener& pad = MakeTrigger(Box({0, 0}, {1, 1}, "pad"));
    Listener& own = walker.Add<Listener>();
    // The scenery overlaps a corner of the pad but never moves, and it must not show up in what
    // the pad hears.
    Box({0.8f, 0.8f}, {1, 1}, "scenery");
    Play(0.1f);
    // Off and on again between two steps gives a second enter without an exit. The exit comes only
    // when the walker leaves at speed 5.
    pad.GetObject().SetActive(false);
    pad.GetObject().SetActive(true);
    Play(0.1f);
    BodyOf(walker).SetVelocity({-5, 0});
    Play(0.5f);
    EXPECT_THAT(pad.heard, ElementsAre("+walker", "+walker", "-walker"));
    EXPECT_THAT(own.heard, ElementsAre("+pad", "+pad", "-pad"));
    EXPECT_GT(pad.stays, 5);
}

TEST(Physics, PooledBodyLeavesNoTraceAtItsOldPlaceOrOnTheWay) {
    Object& ball = Ball({0, 0});
    BodyOf(ball).SetVelocity({0, 1});
    Play(0.1f);
    // The requested move is still waiting when the ball is deactivated. It must be dropped, along
    // with the velocity, or the ball wouldn't rest exactly at (10, 0) later.
    BodyOf(ball).MovePosition({0, 1});
    ball.SetActive(false);
    // The pad covers x = -1 to 7, which takes in both the ball's old place and the straight way
    // between the places it is put at.
    Listener& pad = MakeTrigger(Box({3, 0}, {8, 2}));
    ball.SetActive(true);
    ball.SetPosition({10, 0});
    Play(0.1f);
    EXPECT_EQ(ball.Position(), Vec2(10, 0));
    // Setting a position is a jump and not a motion, so the pad in between must hear nothing.
    ball.SetPosition({-10, 0});
    Play(0.1f);
    EXPECT_EQ(ball.Position(), Vec2(-10, 0));
    EXPECT_THAT(pad.heard, IsEmpty());
}

TEST(Physics, BodiesStopAtSolidsAndKeepNoMomentumFromAShove) {
    Box({3, 0}, {0.2f, 4});
    Object &fast = Ball({0, 0}), &shoved = Ball({0, 10}), &shover = Ball({-1, 10});
    BodyOf(fast).mass = 2;
    // An impulse is divided by the mass: 80 / 2 gives a speed of 40. The ball must still stop at
    // the thin box, whose face is at 2.9, with its centre one radius before it at 2.6.
    BodyOf(fast).AddImpulse({80, 0});
    EXPECT_EQ(BodyOf(fast).Velocity(), Vec2(40, 0));
    BodyOf(shover).SetVelocity({2, 0});
    Play(1);
    EXPECT_NEAR(fast.Position().x, 2.6f, 0.04f);

    // With the shover gone, the shoved ball must stay where it is. The later MovePosition must
    // likewise move it by 0.3 and leave no speed behind.
    shover.SetActive(false);
    Play(0.1f);
    const Vec2 rest = shoved.Position();
    EXPECT_GT(rest.x, 0.5f);
    BodyOf(shoved).MovePosition(rest + Vec2(0, 0.3f));
    Play(1);
    EXPECT_LT(Distance(shoved.Position(), rest + Vec2(0, 0.3f)), 0.001f);
}

TEST(Physics, BodyIsShownMovingEvenlyThoughItFlips) {
    Object& ball = Ball({0, 0});
    BodyOf(ball).SetVelocity({6, 0});
    Play(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball.Position().x;
        // Mirroring writes to the transform in each frame, but it mustn't count as a new place for
        // the body. At speed 6 each frame still has to show 6 / 60 = 0.1 of progress.
        ball.SetLocalScale({-ball.LocalScale().x, 1});
        Play(1 / 60.f);
        EXPECT_NEAR(ball.Position().x - before, 0.1f, 0.001f);
    }
}

TEST(Physics, WallThatSpinsUpInANichePutsTheBodyOutAtTheOpenSide) {
    // The tiles enclose x = -1 to 1 above, to the left and to the right, and leave the bottom
    // open.
    for (int i = -2; i < 2; ++i) {
        for (const Vec2 tile : {Vec2(i + 0.5f, 1.5f), Vec2(-1.5f, i + 0.5f), Vec2(1.5f, i + 0.5f)}) Box(tile, {1, 1});
    }
    for (const Vec2 start : {Vec2(0, 0), Vec2(0.6f, 0.6f), Vec2(0, 0.65f), Vec2(-0.5f, -0.2f)}) {
        Object &ball = Ball(start), &wall = Box({0, 0}, {2, 2});
        for (int frame = 0; frame <= 36; ++frame) {
            // The wall grows from a fifth of its size to the full 2 by 2 while turning once, and
            // ends up filling the niche. The ball can then only be below it, at about -1 - 0.3.
            wall.SetLocalScale(Lerp(0.2f, 1.f, frame / 36.f));
            wall.SetRotation(frame * 10.f);
            Play(1 / 60.f);
        }
        Play(0.2f);
        EXPECT_LT(ball.Position().y, -1.25f) << start.x << ", " << start.y;
        ball.DestroyNow();
        wall.DestroyNow();
    }
}

TEST(Physics, QueriesFollowTheObjectsAndSeeTriggers) {
    Ball({1, 0});
    Object& bar = Obstacle({3, 0}, {2, 0.2f});
    // The mirrored scale makes the bar 4 long. Turned by 45 degrees, it runs from about (1.6,
    // -1.4) to (4.4, 1.4).
    bar.SetLocalScale({-2, 1});
    bar.SetRotation(45);
    ColliderOf(bar).isTrigger = true;
    EXPECT_TRUE(Physics::RayHitsTag({0, 0}, {5, 0}, kObstacle));
    // A ray of no length counts as a hit when it starts inside the shape. The next ray ends at
    // 2.8, just before the bar's surface at about 2.86.
    EXPECT_TRUE(Physics::RayHitsTag({3, 0}, {3, 0}, kObstacle));
    EXPECT_FALSE(Physics::RayHitsTag({0, 0}, {2.8f, 0}, kObstacle));
    EXPECT_FALSE(Physics::RayHitsTag({0, 0}, {5, 0}, "Other"));

    Object &atTip = Ball({4.5f, 1.5f}), &crossing = Box({2, -1}, {0.5f, 0.5f});
    Ball({4, -1});
    Box({2, 1}, {1, 1});
    std::vector<Collider*> found;
    // The two other shapes lie inside the bar's bounding box but beside the slanted bar itself, so
    // comparing bounds alone would report too much.
    ColliderOf(bar).Overlaps(found);
    EXPECT_THAT(found, ElementsAre(&ColliderOf(atTip), &ColliderOf(crossing)));

    EXPECT_TRUE(Physics::RayHitsTag({0, 0}, {5, 0}, kObstacle));
    bar.SetActive(false);
    EXPECT_FALSE(Physics::RayHitsTag({0, 0}, {5, 0}, kObstacle));
    EXPECT_FALSE(ColliderOf(bar).IsTouching(ColliderOf(atTip)));
}

} // namespace
} // namespace engine::arena

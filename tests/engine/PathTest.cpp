/*
 * Checks which places a grid counts as walkable, and whether agents walking over it arrive, stop
 * and obey holds. Obstacles must exist before ScanGrid, because the grid is built from what stands
 * at that moment, while later changes go through Block and Unblock. Agents then chase the object
 * set as their destination while Play advances time. Distances and times in the checks follow from
 * a walking speed of 2 and the radius of each ball.
 */
#include <random>

#include <gtest/gtest.h>

#include "Arena.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/PathGrid.h"

namespace engine::arena {
namespace {

/// 20 by 20 units around the origin, over the obstacles made so far.
PathGrid& ScanGrid() {
    PathGrid& grid = Object::Create("grid").Add<PathGrid>();
    grid.obstacleTag = kObstacle;
    grid.Resize(40, 40, 0.5f);
    return grid;
}

Object& Marker(Vec2 position) {
    Object& marker = Object::Create("marker");
    marker.SetPosition(position);
    return marker;
}

PathAgent& Walker(Vec2 position, Object& destination, float radius = 0.3f) {
    PathAgent& agent = Ball(position, radius).Add<PathAgent>();
    agent.destination = destination;
    agent.maxSpeed = 2;
    return agent;
}

Vec2 PlaceOf(const PathAgent& agent) { return agent.GetObject().Position(); }
// A walkable point comes back unchanged, while a blocked one is moved to the nearest open place.
// The result is dereferenced unchecked, so the grid must have at least one walkable node.
bool IsOpenAt(const PathGrid& grid, Vec2 point) { return grid.NearestWalkable(point)->point == point; }

TEST(PathGrid, BlocksComeAndGoWithoutOpeningObstaclesOrEachOther) {
    EXPECT_EQ(PathGrid::Active(), nullptr);
    // The two obstacles leave a gap from x = -1 to 1. The trigger and the untagged box after them
    // must not count as obstacles.
    Obstacle({-5.5f, 0}, {9, 2});
    Obstacle({5.5f, 0}, {9, 2});
    ColliderOf(Obstacle({0, 5}, {2, 2})).isTrigger = true;
    Box({0, -5}, {2, 2});
    PathGrid& grid = ScanGrid();
    EXPECT_EQ(PathGrid::Active(), &grid);
    for (const Vec2 open : {Vec2(0, 5), Vec2(0, -5), Vec2(0.9f, 0), Vec2(3, 1.1f)}) EXPECT_TRUE(IsOpenAt(grid, open));
    // The point lies inside the right obstacle, whose upper edge at y = 1 is nearest. A point
    // outside the grid is brought to its border at x = 10.
    EXPECT_EQ(grid.NearestWalkable({3.2f, 0.4f})->point, Vec2(3.2f, 1));
    EXPECT_EQ(grid.NearestWalkable({50, 3.2f})->point, Vec2(10, 3.2f));
    // The way bends at the gap's corners: from (5, 5) to (1, 1), 2 straight down, then out to (5,
    // -5), about 13.3 in all.
    EXPECT_NEAR(grid.PathLength({5, 5}, {5, -5}), 2 * Length({4, 4}) + 2, 0.6f);

    const int gate = grid.NearestWalkable({0.2f, 0.2f})->node;
    // The wide block spans x = -2 to 2 and so reaches into both obstacles. The low one covers y =
    // -1.5 to -0.5 and overlaps the wide one within the gap.
    const Rect wide = Rect::Around({0, 0}, {4, 2}), low = Rect::Around({0, -1}, {2, 1});
    grid.Block(wide, 1);
    grid.Block(low);
    EXPECT_FALSE(grid.IsWalkable(gate));
    EXPECT_TRUE(IsOpenAt(grid, {0, 1.1f}));
    // A small rectangle inside the wide block has to lift that block whole, since the last check
    // needs the gap open up to y = 1. What the obstacle or the low block also covers stays shut,
    // and the tag given by Block outlives it.
    grid.Unblock(Rect::Around({0, 0}, {0.8f, 0.4f}));
    EXPECT_TRUE(grid.IsWalkable(gate));
    EXPECT_EQ(grid.Tag(gate), 1);
    EXPECT_FALSE(IsOpenAt(grid, {1.7f, 0}));
    EXPECT_FALSE(IsOpenAt(grid, {0, -0.8f}));
    EXPECT_FALSE(grid.PathExists(Vec2(0, 5), Vec2(0, -5)));
    EXPECT_TRUE(std::isinf(grid.PathLength({0, 5}, {0, -5})));
    grid.Unblock(low);
    EXPECT_TRUE(grid.PathExists(Vec2(0, 5), Vec2(0, -5)));
}

TEST(PathGrid, CornersThatMeetLeaveNoWay) {
    // These walls touch only at the origin and together span the grid's width. A diagonal step
    // from (1, 1) to (-1, -1) would squeeze through that point.
    Obstacle({-5, 0.5f}, {10, 1});
    Obstacle({5, -0.5f}, {10, 1});
    PathGrid& grid = ScanGrid();
    EXPECT_FALSE(grid.PathExists(Vec2(1, 1), Vec2(-1, -1)));
    // With the whole grid covered there is no nearest place, and the result is empty.
    grid.Block(Rect::Around({0, 0}, {30, 30}));
    EXPECT_FALSE(grid.NearestWalkable({0, 0}));
}

TEST(PathAgent, WalksStraightInTheOpenAndStopsShort) {
    ScanGrid();
    PathAgent& agent = Walker({-7, -3}, Marker({7, 3}));
    agent.stoppingDistance = 1;
    // The way is 15.2 long and ends 1 short, which takes 7.1 of the 8 seconds at speed 2. Checking
    // after each tenth of a second shows that the agent doesn't follow the steps of the grid.
    for (int i = 0; i < 80; ++i) {
        Play(0.1f);
        EXPECT_LT(SegmentDistance({-7, -3}, {7, 3}, PlaceOf(agent)), 0.01f);
    }
    EXPECT_NEAR(Distance(PlaceOf(agent), {7, 3}), 1, 0.05f);
    EXPECT_EQ(agent.Velocity(), Vec2(0));
}

TEST(PathAgent, CrossesMazesOfOneUnitGapsWithoutSticking) {
    // A fixed seed with plain remainders gives the same mazes on each run and platform.
    std::mt19937 random(7);
    for (int maze = 0; maze < 6; ++maze) {
        std::vector<Object*> made;
        std::vector<Vec2> free;
        for (int cell = 0; cell < 22 * 22; ++cell) {
            const Vec2 center = Vec2(cell % 22, cell / 22) - 10.5f;
            // Cells centred beyond 10 form a closed rim. Inside it, about three cells in ten are
            // filled.
            if (std::max(std::abs(center.x), std::abs(center.y)) > 10 || random() % 100 < 30) {
                made.push_back(&Obstacle(center, {1, 1}));
            } else {
                free.push_back(center);
            }
        }
        PathGrid& grid = ScanGrid();
        const Vec2 goal = free[random() % free.size()];
        Object& marker = Marker(goal);

        std::vector<std::pair<PathAgent*, float>> deadlines;
        for (std::size_t i = 0; i < free.size(); i += 5) {
            if (!grid.PathExists(free[i], goal)) continue;
            // Radii are 0.3, 0.4 and 0.5, so the largest ball is exactly as wide as a one unit
            // gap.
            PathAgent& agent = Walker(free[i], marker, 0.3f + 0.1f * static_cast<float>(i % 3));
            // They pass through each other.
            ColliderOf(agent.GetObject()).category = 2;
            ColliderOf(agent.GetObject()).mask = 1;
            // The time allowed is one second plus 1.3 times the ideal walk. A path of 20 gives 1 +
            // 1.3 * 20 / 2 = 14 seconds.
            deadlines.emplace_back(&agent, 1 + 1.3f * grid.PathLength(free[i], goal) / agent.maxSpeed);
        }
        for (float time = 0; !deadlines.empty(); time += 0.5f, Play(0.5f)) {
            // The predicate does the checking and destroys the walker as well. That works because
            // erase_if calls it exactly once for each entry.
            std::erase_if(deadlines, [&](const auto& entry) {
                if (time < entry.second) return false;
                const Vec2 place = PlaceOf(*entry.first);
                EXPECT_LT(Distance(place, goal), 0.3f) << "maze " << maze << " at " << place.x << ", " << place.y;
                entry.first->GetObject().DestroyNow();
                return true;
            });
        }
        // The next maze is scanned from the obstacles that exist then, so these must be gone by
        // that time.
        for (Object* object : made) object->DestroyNow();
    }
}

TEST(PathAgent, CrowdDrainsThroughAOneUnitGap) {
    Obstacle({-5, 0}, {10, 1});
    // The gap runs from x = 0 to 1. The crowd starts above it in five rows of twelve, and nobody
    // may still be above the wall's middle at the end.
    Obstacle({5.5f, 0}, {9, 1});
    ScanGrid();
    Object& marker = Marker({-3, -8});
    std::vector<PathAgent*> crowd;
    for (int i = 0; i < 60; ++i) {
        crowd.push_back(&Walker(Vec2(i % 12 - 6, 2 + i / 12), marker, 0.3f + 0.1f * static_cast<float>(i % 3)));
    }
    Play(45);
    EXPECT_EQ(std::ranges::count_if(crowd, [](const PathAgent* agent) { return PlaceOf(*agent).y > 0; }), 0);
}

TEST(PathAgent, ReachesAWallFromEitherSideAndGoesThroughOnceItFalls) {
    Obstacle({-5.5f, 0}, {9, 2});
    Obstacle({5.5f, 0}, {9, 2});
    PathGrid& grid = ScanGrid();
    Object& wall = Box({0, 0}, {2, 2});
    // The wall lacks the obstacle tag, so the scan left its place open and the grid has to be told
    // of it.
    grid.Block(ColliderOf(wall).Bounds());
    PathAgent &above = Walker({8, 2}, wall), &below = Walker({-6, -7}, wall, 0.5f);
    Play(6);
    for (const PathAgent* agent : {&above, &below}) {
        // The wall's faces are 1 from its centre, so an agent pressed against one stands at 1.3 or
        // 1.5.
        EXPECT_LT(Length(PlaceOf(*agent)), 1.7f);
        EXPECT_EQ(agent->Velocity(), Vec2(0));
    }

    // The new goal is below the obstacles and the gap is shut, so the best place is right above
    // it, at the obstacle's top of 1 plus the radius of 0.3.
    above.destination = Marker({6, -6});
    Play(6);
    EXPECT_LT(Distance(PlaceOf(above), {6, 1.3f}), 0.5f) << "as near as it can get";
    // The wall's bounds are needed to unblock its place, so this must come before the wall is
    // destroyed.
    grid.Unblock(ColliderOf(wall).Bounds());
    wall.DestroyNow();
    Play(9);
    EXPECT_LT(Distance(PlaceOf(above), {6, -6}), 0.3f);
    EXPECT_EQ(below.Velocity(), Vec2(0)) << "its destination is gone";
}

TEST(PathAgent, WhileHeldItTakesKnockBacksAndChargesAndNothingElse) {
    ScanGrid();
    PathAgent& agent = Walker({0, 0}, Marker({9, 0}));
    RigidBody& body = BodyOf(agent.GetObject());
    Play(1);
    const Vec2 start = body.Position();
    agent.canMove = false;
    // The shove must be carried out in full and nothing added to it, though the destination still
    // lies to the right.
    body.MovePosition(start + Vec2(0, 0.3f));
    Play(0.5f);
    EXPECT_LT(Distance(body.Position(), start + Vec2(0, 0.3f)), 0.001f);

    agent.canMove = true;
    Play(0.5f);
    const Vec2 charge = body.Position();
    agent.canMove = false;
    // An impulse of 10 carries the body at speed 10 for 0.4 seconds, so 4 upwards, with no walking
    // towards the marker along x.
    body.AddImpulse({0, 10});
    Play(0.4f);
    EXPECT_NEAR(body.Position().x, charge.x, 0.001f);
    EXPECT_NEAR(body.Position().y, charge.y + 4, 0.21f);
}

} // namespace
} // namespace engine::arena

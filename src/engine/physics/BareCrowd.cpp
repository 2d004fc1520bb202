/*
 * Times a crowd of circles in a private Box2D world without gravity. Obstacles become static boxes
 * and starts become dynamic circles, which are steered at the target anew before each step. A
 * warm-up runs first, outside the clock. The timed part includes the steering as well as the
 * solver.
 */
#include "engine/physics/BareCrowd.h"

#include <chrono>

#include <box2d/box2d.h>

#include "engine/core/Time.h"
#include "engine/physics/Solver.h"

namespace engine::Physics {
namespace {

b2Body* AddBody(b2World& world, b2BodyType type, Vec2 position, const b2Shape& shape) {
    b2BodyDef definition;
    definition.type = type;
    definition.position.Set(position.x, position.y);
    definition.fixedRotation = true;
    b2Body* body = world.CreateBody(&definition);
    // Box2D clones the shape, so the caller's local one may go out of scope. The world owns the
    // body.
    body->CreateFixture(&shape, 1)->SetFriction(0);
    return body;
}

} // namespace

double MeasureBareCrowd(const BareCrowd& crowd) {
    b2World world(b2Vec2(0, 0));
    for (const Rect& obstacle : crowd.obstacles) {
        b2PolygonShape box;
        box.SetAsBox(obstacle.Size().x / 2, obstacle.Size().y / 2);
        AddBody(world, b2_staticBody, obstacle.Center(), box);
    }
    b2CircleShape circle;
    circle.m_radius = crowd.radius;
    std::vector<b2Body*> bodies;
    for (const Vec2 start : crowd.starts) bodies.push_back(AddBody(world, b2_dynamicBody, start, circle));

    int steps = 0;
    const auto runToFrame = [&](int frame) {
        // `steps` outlives the call, so the second run carries on from the warm-up. Rounding the
        // total rather than each frame keeps errors from adding up: with a step of 0.02 s, 600
        // frames of 1/60 s make 500 steps.
        for (; steps < RoundToInt(frame * crowd.frameSeconds / Time::kPhysicsStep); ++steps) {
            const Vec2 target = crowd.target(steps * Time::kPhysicsStep);
            for (b2Body* body : bodies) {
                const Vec2 heading = Normalized(target - Vec2(body->GetPosition().x, body->GetPosition().y));
                body->SetLinearVelocity(crowd.speed * b2Vec2(heading.x, heading.y));
            }
            world.Step(Time::kPhysicsStep, Solver::kVelocityIterations, Solver::kPositionIterations);
        }
    };

    runToFrame(crowd.warmUpFrames);
    const auto start = std::chrono::steady_clock::now();
    runToFrame(crowd.warmUpFrames + crowd.measuredFrames);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    // `measuredFrames` must be above zero for a meaningful mean.
    return elapsed.count() / crowd.measuredFrames;
}

} // namespace engine::Physics

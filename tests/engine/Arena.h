/*
 * Builds balls, boxes and obstacles in a scene and runs the application at 60 frames a second, so
 * that a test can set up a situation and let it play out.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Application.h"
#include "engine/scene/Object.h"

/// The pieces that the physics and path tests play with.
namespace engine::arena {

inline constexpr const char* kObstacle = "Obstacle";

inline void Play(float seconds) {
    // Rounds to whole frames: 0.5 s runs 30, and less than half a frame runs none.
    for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) Application::RunFrame(1 / 60.f);
}

inline Object& Ball(Vec2 position, float radius = 0.3f, std::string name = "ball") {
    return Object::Create(std::move(name), nullptr, [&](Object& ball) {
        // Placed first, so that body and collider are added where the ball belongs.
        ball.SetPosition(position);
        ball.Add<RigidBody>();
        ball.Add<CircleCollider>(radius);
    });
}

inline Object& Box(Vec2 position, Vec2 size, std::string name = "box") {
    return Object::Create(std::move(name), nullptr, [&](Object& box) {
        box.SetPosition(position);
        box.Add<BoxCollider>(size);
    });
}

inline Object& Obstacle(Vec2 position, Vec2 size) {
    Object& obstacle = Box(position, size, "obstacle");
    obstacle.SetTag(kObstacle);
    return obstacle;
}

// Both expect the component to be there, since the pointer is followed unchecked.
inline RigidBody& BodyOf(const Object& object) { return *object.Get<RigidBody>(); }
inline Collider& ColliderOf(const Object& object) { return *object.Get<Collider>(); }

} // namespace engine::arena

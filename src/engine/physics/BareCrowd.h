#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine::Physics {

/// A crowd for Box2D alone, with no scene, paths or callbacks: the floor that the benchmark measures against.
struct BareCrowd {
    std::vector<Vec2> starts; ///< One circle at each.
    float radius = 0.3f, speed = 1.5f;
    std::vector<Rect> obstacles;
    /// The point that every circle heads straight for, by seconds since the start.
    std::function<Vec2(float)> target;
    int warmUpFrames = 600, measuredFrames = 1200;
    float frameSeconds = 1 / 60.f;
};

/// Mean milliseconds for a measured frame, stepped as the game is. Leaves the game's own world alone.
double MeasureBareCrowd(const BareCrowd& crowd);

} // namespace engine::Physics

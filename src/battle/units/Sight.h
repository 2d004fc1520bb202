// What a shooter can see, and where its bullets start.
#pragma once

#include <limits>

#include "framework/Engine.h"

namespace holdout {

/// An active zombie that has not died.
bool IsLivingZombie(const Object* object);

/// No obstacle lies between the two points, and they are not the same point.
bool IsVisible(Vec2 start, Vec2 target);

/// Of the living zombies in range that can be seen from `origin`, the nearest; of equals, the first. Null for none.
template <class Objects>
Object* NearestVisibleZombie(const Objects& candidates, Vec2 origin, float range = std::numeric_limits<float>::max()) {
    Object* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Object* candidate : candidates) {
        if (!candidate) continue;
        const Vec2 position = candidate->Position();
        const float distance = Distance(origin, position);
        // The ray is the dear part, so it comes last.
        if (distance > range || distance >= best || !IsLivingZombie(candidate) || !IsVisible(origin, position))
            continue;
        nearest = candidate;
        best = distance;
    }
    return nearest;
}

/// The muzzle, unless a bullet from there would fly backwards or into a corner that the shooter sees past; then
/// the shooter's own position.
Vec2 ShotOrigin(Vec2 shooter, Vec2 muzzle, Vec2 target);

} // namespace holdout

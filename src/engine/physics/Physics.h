#pragma once

#include <string_view>

#include "engine/core/Math.h"

/// The physics world as a whole.
namespace engine::Physics {

/// Whether the segment touches a live collider, solid or trigger, on an object with that tag.
/// Meant for scenery: a collider that is moved or tagged after a ray is seen as it was until the next step or frame.
bool RayHitsTag(Vec2 from, Vec2 to, std::string_view tag);

/// The application's calls in a frame. Before each step's callbacks: puts the objects at their bodies' true places.
void BeginStep();
/// Advances by one step and delivers the trigger callbacks.
void Step();
/// After the frame's steps, if any: puts the objects between their last two places.
void Interpolate(float fraction);

} // namespace engine::Physics

// The small animations of scale that several screens share.
#pragma once

#include "framework/Engine.h"

#include <span>

namespace holdout::Motions {

struct PulseStep {
    float scale; ///< A factor on the scale at which the pulse began.
    float seconds;
    Ease ease = Ease::OutQuad;
};

/// Dips, swells and settles.
inline constexpr PulseStep kGreeting[] = {{0.8f, 0.12f}, {1.1f, 0.16f}, {1, 0.12f}};

/// Takes the object through the steps, from its present scale.
Tween Pulse(Object& object, std::span<const PulseStep> steps, float delay = 0);
/// The same from `rest`, in place of whatever the object was doing.
Tween PulseFrom(Object& object, Vec2 rest, std::span<const PulseStep> steps);
/// Bounces the icon of a currency that has grown, twice. `bounce` is its last bounce, and becomes this one.
void BounceIcon(Object& icon, Tween& bounce);

} // namespace holdout::Motions

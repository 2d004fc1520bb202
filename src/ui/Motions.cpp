/*
 * Builds tweens whose goals are factors on a rest scale, which is the object's present one, a
 * given one, or one worked out from the icon.
 */
#include "ui/Motions.h"

namespace holdout::Motions {
namespace {

constexpr float kBounceScale = 1.3f, kBounceHalfSeconds = 0.06f, kBouncePauseSeconds = 0.08f;
/// An icon whose scale, taken over three axes, is longer than this is in a bounce that was cut short.
constexpr float kLongestRestScale = 1.5f;

} // namespace

Tween Pulse(Object& object, std::span<const PulseStep> steps, float delay) {
    const Tween pulse = Tween::Sequence().Wait(delay);
    for (const auto& [scale, seconds, ease] : steps) {
        // The scale is read while the sequence is built, so the factors do not compound:
        // `kGreeting` on a scale of 2 goes to 1.6, 2.2 and 2.
        pulse.Append(Tween::Scale(object, object.LocalScale() * scale, seconds).With(ease));
    }
    return pulse;
}

Tween PulseFrom(Object& object, Vec2 rest, std::span<const PulseStep> steps) {
    Tween::Kill(object);
    object.SetLocalScale(rest);
    return Pulse(object, steps);
}

void BounceIcon(Object& icon, Tween& bounce) {
    bounce.Kill();
    Vec2 rest = icon.LocalScale();
    // x stands in for the third axis: a uniform 0.8 measures about 1.39 and is kept, while 1.3
    // measures about 2.25 and becomes 1.
    if (std::hypot(rest.x, rest.y, rest.x) > kLongestRestScale) rest = Vec2(1);
    icon.SetLocalScale(rest);

    bounce = Tween::Sequence();
    for (const float pause : {kBouncePauseSeconds, 0.f}) {
        bounce.Append(Tween::Scale(icon, rest * kBounceScale, kBounceHalfSeconds))
            .Append(Tween::Scale(icon, rest, kBounceHalfSeconds).With(Ease::InQuad))
            .Wait(pause);
    }
}

} // namespace holdout::Motions

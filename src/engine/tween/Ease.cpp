/*
 * Turns a progress value into an eased one with a closed formula for each curve, and looks a curve
 * up by its text name.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

float Eased(Ease ease, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.70158f;
    // Returns exactly 1 from the end on, so Step jumps here and rounding in the sines cannot miss
    // the target.
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    // Dips below 0 first: at t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088.
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    // Must keep the order of the enum, because the index found is cast straight to Ease.
    constexpr std::array kNames{"linear",    "step",    "outSine",  "inOutSine", "inQuad", "outQuad",
                                "inOutQuad", "inCubic", "outCubic", "inBack",    "outBack"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

} // namespace engine

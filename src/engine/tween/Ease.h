#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease { Linear, Step, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InBack, OutBack };

/// Maps 0..1 to 0..1; the two back easings overshoot on the way.
float Eased(Ease ease, float t);

/// By its name with a small first letter, as in "outQuad".
std::optional<Ease> ParseEase(std::string_view name);

} // namespace engine

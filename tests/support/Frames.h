/*
 * Advances the application by fixed steps of a sixtieth of a second, so simulated seconds need no
 * waiting.
 */
#pragma once

#include <cmath>

#include "engine/platform/Application.h"

namespace engine::test {

inline constexpr float kFrame = 1.f / 60;

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Application::RunFrame(kFrame);
}

inline void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

} // namespace engine::test

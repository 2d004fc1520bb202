/*
 * Moves the game clocks on by a frame, then lets physics follow in fixed steps.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float seconds) {
    ++s_frame;
    s_unscaledDelta = seconds;
    s_delta = seconds * s_scale;
    s_unscaledNow += s_unscaledDelta;
    s_now += s_delta;
}

bool Time::NextStep() {
    // From a level start, a 0.05 s frame gives two steps and leaves about 0.01 s over.
    s_inStep = s_stepNow + kPhysicsStep <= s_now;
    if (s_inStep) s_stepNow += kPhysicsStep;
    return s_inStep;
}

} // namespace engine

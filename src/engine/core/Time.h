#pragma once

#include <cstdint>

namespace engine {

/// Game time, in seconds. It stands still while the application is out.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    /// This frame's length times the time scale; inside a physics step, the step's length.
    static float Delta() { return s_inStep ? kPhysicsStep : s_delta; }
    static float UnscaledDelta() { return s_unscaledDelta; }
    /// Scaled time since the start; inside a physics step, the step's time.
    static double Now() { return s_inStep ? s_stepNow : s_now; }
    static double UnscaledNow() { return s_unscaledNow; }
    static std::uint64_t Frame() { return s_frame; }

    static float Scale() { return s_scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { s_scale = scale > 0 ? scale : 0; }

    /// How far the frame is past the last physics step, as a fraction of a step.
    static float StepFraction() { return static_cast<float>((s_now - s_stepNow) / kPhysicsStep); }

private:
    friend class Application;
    static void BeginFrame(float seconds);
    /// Enters the next physics step if one is due; otherwise leaves the steps and answers false.
    static bool NextStep();

    static inline float s_scale = 1, s_delta = 0, s_unscaledDelta = 0;
    static inline double s_now = 0, s_unscaledNow = 0, s_stepNow = 0;
    static inline std::uint64_t s_frame = 0;
    static inline bool s_inStep = false;
};

} // namespace engine

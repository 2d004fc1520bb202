#pragma once

#include "engine/core/Callback.h"

namespace engine {

/// The life cycle, whoever drives it: a window or a test.
class Application {
public:
    /// A longer frame counts as this many seconds.
    static constexpr float kLongestFrame = 0.1f;

    /// A pending scene change, input, physics steps, updates, routines, tweens, skeletons, late updates, `draw`,
    /// destruction and the commit of the preference store. Nothing while the application is out.
    static void RunFrame(float seconds, const Action& draw = {});

    /// The phone's pause: the callbacks fire, everything is saved, and no frames run until `ComeBack`.
    static void GoOut();
    static void ComeBack();
    static bool IsOut() { return s_out; }

    /// Emitted on going out and on quitting, ahead of the components' callbacks: the last moment to finish what the
    /// player has paid for.
    static Signal<>& Leaving();

    /// Asks whoever drives the frames to stop and call `Quit`.
    static void RequestQuit() { s_quitRequested = true; }
    static bool QuitRequested() { return s_quitRequested; }
    /// Runs the quit callbacks and saves.
    static void Quit();

    static int TargetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { s_targetFrameRate = framesPerSecond; }

private:
    static inline bool s_out = false, s_quitRequested = false;
    static inline int s_targetFrameRate = 60;
};

} // namespace engine

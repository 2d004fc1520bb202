#pragma once

#include <functional>
#include <string_view>

#include "framework/Engine.h"

/// What a player does, through the same pointer reports as the window's. Each call runs the frames that it takes, at
/// a fixed 1/60 s, and throws a `Failure` when a player could not have done it. Points are screen points.
namespace holdout::playtest {

inline constexpr float kFrameSeconds = 1.f / 60;

void Frame();
void Wait(double seconds);
/// Runs frames until the condition holds; `what` names it in the failure.
void WaitUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds = 20);
/// Until the control can be tapped.
void WaitFor(std::string_view target, double limitSeconds = 20);

/// Fails if the target is hidden or covered.
void Tap(std::string_view target);
void Tap(Vec2 point);
/// Taps it if it can be tapped.
bool TryTap(std::string_view target);
/// Over half a second.
void Drag(std::string_view from, std::string_view to);
void Drag(Vec2 from, Vec2 to);

/// Holds the joystick at that tilt, y upwards, taking it up again whenever it comes back into reach. Zero lets go.
/// Takes effect with the next frame.
void Stick(Vec2 tilt);

/// The application goes out, the wall clock moves, and it comes back.
void Away(double seconds);

/// While it lives, its function is called wherever the game saves: after every frame, and after going out.
class FrameWatcher {
public:
    explicit FrameWatcher(std::function<void()> look);
    FrameWatcher(const FrameWatcher&) = delete;
    FrameWatcher& operator=(const FrameWatcher&) = delete;
    ~FrameWatcher();
};

} // namespace holdout::playtest

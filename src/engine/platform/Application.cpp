/*
 * Drives the game frame by frame and handles leaving, returning and quitting. RunFrame applies a
 * pending scene load, advances the clocks, runs as many fixed physics steps as are due, and then
 * updates and draws. s_out ties the life cycle together: while it is set, RunFrame does nothing,
 * and it makes repeated GoOut or ComeBack calls harmless.
 */
#include "engine/platform/Application.h"

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/gui/Pointers.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

struct Signals {
    Signal<> leaving;
};

void SaveToDisk() {
    Prefs::Flush();
    Prefs::Commit();
}

} // namespace

void Application::RunFrame(float seconds, const Action& draw) {
    if (s_out) return;
    World& world = World::Get();
    Scenes::ApplyPendingLoad();
    WallClock::Advance(seconds);
    // A frame of 0.5 seconds reaches the wall clock in full but game time as 0.1, which limits the
    // physics steps it can cause.
    Time::BeginFrame(std::clamp(seconds, 0.f, kLongestFrame));
    world.RunFirstFrames();
    Pointers::Dispatch();

    while (Time::NextStep()) {
        Physics::BeginStep();
        world.RunPhysicsStep();
        Physics::Step();
    }
    // Runs even when no step was due, so that motion stays smooth between steps.
    Physics::Interpolate(Time::StepFraction());

    world.RunUpdates();
    Routines::Update();
    Tweens::Update();
    SkeletonPlayer::UpdateAll();
    world.RunLateUpdates();
    Log::Guard(draw);
    world.CollectGarbage();
    Prefs::Commit();
}

void Application::GoOut() {
    if (std::exchange(s_out, true)) return;
    Input::CancelAll();
    Leaving().Emit();
    World::Get().Broadcast([](Component& component) { component.OnAppFocus(false); });
    World::Get().Broadcast([](Component& component) { component.OnAppPause(true); });
    Audio::SetSuspended(true);
    // Saving comes last, to include what the handlers above have stored.
    SaveToDisk();
}

void Application::ComeBack() {
    // Returns at once unless out, so Quit can call this unconditionally.
    if (!std::exchange(s_out, false)) return;
    Audio::SetSuspended(false);
    World::Get().Broadcast([](Component& component) { component.OnAppPause(false); });
    World::Get().Broadcast([](Component& component) { component.OnAppFocus(true); });
}

Signal<>& Application::Leaving() { return Immortal<Signals>().leaving; }

void Application::Quit() {
    // Closed while out: the time away is settled first, or the quit would stamp over it and it would be lost.
    ComeBack();
    Leaving().Emit();
    World::Get().Broadcast([](Component& component) { component.OnAppQuit(); });
    SaveToDisk();
}

} // namespace engine

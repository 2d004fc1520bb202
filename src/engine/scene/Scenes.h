#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"

/// The scenes, in build order, and the change from one to the next. A change happens between frames: the old
/// scene's disable and destroy callbacks all run, the new objects are made, `Loaded` is emitted, and then come
/// the first-frame callbacks.
namespace engine::Scenes {

/// `build` makes the scene's objects, in the order in which their callbacks are to run.
void Register(std::string name, std::function<void()> build);
int Count();
/// -1 and empty before the first scene.
int ActiveIndex();
const std::string& ActiveName();

/// The last request of a frame wins.
void Load(std::string_view name);
void Load(int index);

/// Prepares a scene, but holds it back until `AllowActivation`.
void LoadHeldBack(int index);
/// Of the held-back load: 0 at first, 0.9 once it waits only for its activation.
float LoadProgress();
void AllowActivation();

Signal<>& Loaded();

/// Called by the application before each frame.
void ApplyPendingLoad();

} // namespace engine::Scenes

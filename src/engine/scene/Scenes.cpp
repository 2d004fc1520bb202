/*
 * Keeps the registered build functions and at most one pending request. `Load` and `LoadHeldBack`
 * only record what is wanted, so they can be called from a callback of the scene about to go.
 * `ApplyPendingLoad` makes the change later, unless the request is still held back.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine::Scenes {
namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

struct Request {
    int index;
    bool heldBack;
    std::uint64_t frame;
};

struct State {
    std::vector<Scene> scenes;
    int active = -1;
    // A copy, so the reference from `ActiveName` outlives any regrowth of `scenes`.
    std::string activeName;
    std::optional<Request> request;
    Signal<> loaded;
};

// With three scenes, 0 to 2 are valid. A bad index leaves an earlier request standing; a good one
// replaces it, held back or not.
void MakeRequest(int index, bool heldBack) {
    if (index < 0 || index >= Count()) {
        Log::Error("场景序号不存在: {}", index);
        return;
    }
    Immortal<State>().request = {index, heldBack, Time::Frame()};
}

} // namespace

void Register(std::string name, std::function<void()> build) {
    Immortal<State>().scenes.push_back({std::move(name), std::move(build)});
}

int Count() { return static_cast<int>(Immortal<State>().scenes.size()); }

int ActiveIndex() { return Immortal<State>().active; }

const std::string& ActiveName() { return Immortal<State>().activeName; }

void Load(std::string_view name) {
    const auto& scenes = Immortal<State>().scenes;
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    if (scene == scenes.end()) {
        Log::Error("场景不存在: {}", name);
        return;
    }
    Load(static_cast<int>(scene - scenes.begin()));
}

void Load(int index) { MakeRequest(index, false); }

void LoadHeldBack(int index) { MakeRequest(index, true); }

// A scene is a function, so there is nothing to fetch: it is ready with the next frame.
float LoadProgress() {
    // A request made on frame 7 reads 0 during frame 7 and 0.9 from frame 8. Without a request it
    // is 0.
    const auto& request = Immortal<State>().request;
    return request && request->frame < Time::Frame() ? 0.9f : 0;
}

void AllowActivation() {
    if (auto& request = Immortal<State>().request) request->heldBack = false;
}

Signal<>& Loaded() { return Immortal<State>().loaded; }

void ApplyPendingLoad() {
    auto& state = Immortal<State>();
    if (!state.request || state.request->heldBack) return;
    const int index = state.request->index;
    // Cleared before any callback runs, so a `Load` made while the old scene dies or the new one
    // is built survives as the next request.
    state.request.reset();

    World::Get().DestroyScene();
    World::Get().CollectGarbage();

    const Scene& scene = state.scenes[static_cast<std::size_t>(index)];
    // Set before the build, which can therefore already ask which scene is active.
    state.active = index;
    state.activeName = scene.name;
    Log::Guard(scene.build);
    state.loaded.Emit();
}

} // namespace engine::Scenes

/*
 * Runs component callbacks from one list per kind and takes objects apart in two stages. `Destroy`
 * runs the last callbacks, detaches the objects and expires their handles, but leaves the memory
 * alone, so raw pointers in the lists stay readable during a pass. `CollectGarbage` later prunes
 * those lists and frees the memory.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

void CollectComponents(const Object& object, std::vector<Component*>& found) {
    for (const auto& component : object.Components()) found.push_back(component.get());
    for (const Object* child : object.Children()) CollectComponents(*child, found);
}

} // namespace

World& World::Get() { return Immortal<World>(); }

void World::Enlist(Component& component) {
    if (component._hooks & Object::kFirstFrame) {
        _starting.push_back(&component);
    } else {
        // Without a first-frame callback there is nothing to wait for, and `Run` skips whatever
        // has not started.
        component._started = true;
    }
    if (component._hooks & Object::kPhysicsStep) _stepping.push_back(&component);
    if (component._hooks & Object::kUpdate) _updating.push_back(&component);
    if (component._hooks & Object::kLateUpdate) _lateUpdating.push_back(&component);
}

void World::RunFirstFrames() {
    for (std::size_t i = 0; i < _starting.size(); ++i) { // NOLINT: it may grow
        Component& component = *_starting[i];
        // Skipped components stay listed, so one that is inactive now gets its first frame once it
        // is live.
        if (!component._live || component._object->IsDoomed()) continue;
        // Set before the call, so a callback that throws, or that leads back here, does not run
        // twice.
        component._started = true;
        Log::Guard([&] { component.OnFirstFrame(); });
    }
    std::erase_if(_starting, [](const Component* component) { return component->_started; });
}

void World::Run(const List& list, void (Component::*callback)()) {
    RunFirstFrames();
    // What is created during the pass joins the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // Fetched by index each time, since a callback may create components and make the list
        // reallocate.
        Component& component = *list[i];
        if (component._live && component._started) Log::Guard([&] { (component.*callback)(); });
    }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    // A snapshot, because a call may change the tree. Components destroyed meanwhile keep their
    // memory until `CollectGarbage`.
    List components;
    for (const Object* root : _roots) CollectComponents(*root, components);
    for (Component* component : components) {
        if (component->_live) Log::Guard([&] { call(*component); });
    }
}

void World::DestroyScene() {
    std::vector<Object*> leaving;
    // A dying object may leave a new one behind, which belongs to the old scene too.
    do {
        leaving.clear();
        // Copied out because `Destroy` changes `_roots` as it unlinks.
        std::ranges::copy_if(_roots, std::back_inserter(leaving), [](const Object* root) { return !root->_kept; });
        Destroy(leaving);
    } while (!leaving.empty());
}

void World::Destroy(std::span<Object* const> objects) {
    std::vector<Object*> dying;
    for (Object* object : objects) {
        if (!object->_dead && object->GetHandle().Alive()) dying.push_back(object);
    }
    // All are marked before any callback runs, so a callback that destroys one of them again is
    // filtered out above.
    for (Object* object : dying) object->_dead = object->_doomed = true;
    for (Object* object : dying) object->RefreshActivity();

    List components;
    for (const Object* object : dying) CollectComponents(*object, components);
    for (Component* component : components) {
        // The exchange gives each component at most one `OnDestroy`, even if a callback destroys a
        // child of an object already dying. Components never created get none.
        if (!component->_created || std::exchange(component->_finished, true)) continue;
        Log::Guard([&] { component->OnDestroy(); });
    }

    for (Object* object : dying) {
        object->Unlink();
        Bury(*object);
        // Only the top of each dying tree is listed. Its children stay attached, and `Free`
        // reaches them through it.
        _dead.push_back(object);
    }
}

void World::Bury(Object& object) {
    object._dead = true;
    object.SetTag({});
    object.Expire();
    for (const auto& component : object._components) component->Expire();
    for (Object* child : object._children) Bury(*child);
}

void World::CollectGarbage() {
    for (std::size_t i = 0; i < _doomed.size(); ++i) { // NOLINT: it may grow
        // The reference is null if the object has already been destroyed some other way.
        if (Object* object = _doomed[i]) object->DestroyNow();
    }
    _doomed.clear();
    if (_dead.empty()) return;

    // Must precede `Free`: the test reads the components themselves, and a pointer left behind
    // would dangle in the next pass.
    for (List* list : {&_starting, &_stepping, &_updating, &_lateUpdating}) {
        std::erase_if(*list, [](const Component* component) { return !component->GetHandle().Alive(); });
    }
    for (Object* object : _dead) Free(object);
    _dead.clear();
}

void World::Free(Object* object) {
    for (Object* child : object->_children) Free(child);
    object->SetTag({});
    --_objectCount;
    delete object;
}

} // namespace engine

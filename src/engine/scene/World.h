#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Owns every object, runs the per-frame callbacks in creation order, and frees what was destroyed.
class World {
public:
    static World& Get();

    std::span<Object* const> Roots() const { return _roots; }
    int ObjectCount() const { return _objectCount; }

    /// The three below begin with this too.
    void RunFirstFrames();
    void RunPhysicsStep() { Run(_stepping, &Component::OnPhysicsStep); }
    void RunUpdates() { Run(_updating, &Component::OnUpdate); }
    void RunLateUpdates() { Run(_lateUpdating, &Component::OnLateUpdate); }
    /// Calls every live component.
    void Broadcast(const std::function<void(Component&)>& call);

    /// Destroys every root that is not kept across scenes.
    void DestroyScene();
    /// Destroys what is marked and frees the memory. Never call it under a callback.
    void CollectGarbage();

private:
    friend class Object;
    using List = std::vector<Component*>;

    void Enlist(Component& component);
    void Run(const List& list, void (Component::*callback)());
    void Destroy(std::span<Object* const> objects);
    void Bury(Object& object);
    void Free(Object* object);

    std::vector<Object*> _roots;
    std::map<std::string, std::vector<Object*>, std::less<>> _tagged;
    List _starting, _stepping, _updating, _lateUpdating;
    std::vector<Object*> _switched;   ///< Activated or deactivated, callbacks still to run.
    std::vector<Ref<Object>> _doomed; ///< Marked, callbacks still to run.
    std::vector<Object*> _dead;       ///< Detached, memory still to free.
    int _objectCount = 0;
};

} // namespace engine

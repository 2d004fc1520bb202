#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
class Object;

/// One behaviour of an `Object`, which owns it. Made by `Object::Add`; its object is not known yet in the
/// constructor. An exception that escapes a callback is logged and the frame goes on.
class Component : public Tracked {
public:
    Object& GetObject() const { return *_object; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _live; }

    /// Runs the routine at once up to its first wait. It stops when the object is deactivated or destroyed, and
    /// does not start on an inactive object.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    /// Once, when the object is first active in the hierarchy, enabled or not. The template has set every field.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    /// Before each 0.02 s step of the physics.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After the frame's updates, routines, tweens and skeletons.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run. References to everything destroyed along with it still hold.
    virtual void OnDestroy() {}

    /// A collider of this object began, went on or ceased overlapping `other`; one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// The application goes out (`paused`, not `focused`) or comes back.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class Routines;
    friend class World;

    Object* _object = nullptr;
    unsigned _hooks = 0; ///< Which per-frame callbacks the class overrides.
    bool _enabled = true, _created = false, _creating = false, _live = false, _started = false, _finished = false;
    bool _hasRoutines = false;
};

} // namespace engine

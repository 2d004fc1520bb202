#pragma once

#include <string_view>

#include "framework/Engine.h"
#include "framework/GameEvents.h"

namespace holdout {

/// Base of the records that travel with an event. A handler must not keep one beyond its own call.
struct EventArgs {
    virtual ~EventArgs() = default;
    /// The shared record that carries nothing.
    static EventArgs* Empty();
};

namespace Welk {

/// One operation of one owner, bound without allocating. Equal when owner and operation are the same.
class EventHandler {
public:
    template <class Owner, class Method>
    EventHandler(Owner* owner, Method method) : _owner(owner->GetHandle()), _method(owner, method) {}

    bool Alive() const { return _owner.Alive(); }
    void operator()(Component* sender, EventArgs* args) const {
        if (Alive()) _method(sender, args);
    }
    bool operator==(const EventHandler&) const = default;

private:
    Handle _owner;
    BoundMethod<Component*, EventArgs*> _method;
};

/// The event bus: synchronous publish and subscribe by name, for the whole process. Main thread only.
///
/// A handler is a member function of a `Tracked` owner that takes `(Component* sender, EventArgs* args)`, either of
/// which may be null, or nothing at all. It is skipped once its owner is gone.
class EventManager {
public:
    /// A handler added twice runs twice.
    template <class Owner, class Method>
    static void AddListener(std::string_view eventName, Owner* owner, Method method) {
        AddListener(eventName, EventHandler(owner, method));
    }
    static void AddListener(std::string_view eventName, const EventHandler& handler);

    /// Takes out the occurrence added last, if there is one.
    template <class Owner, class Method>
    static void RemoveListener(std::string_view eventName, Owner* owner, Method method) {
        RemoveListener(eventName, EventHandler(owner, method));
    }
    static void RemoveListener(std::string_view eventName, const EventHandler& handler);

    /// Calls the handlers that the name has now, first added first: what they add or remove counts from the next
    /// raise. An exception ends the raise and reaches the caller.
    static void TriggerEvent(std::string_view eventName, Component* sender = nullptr, EventArgs* args = nullptr);

    static void Clear();

    /// The handlers whose owner is alive, of all names or of one.
    static int ListenerCount();
    static int ListenerCount(std::string_view eventName);
    /// The handlers whose owner went without removing them.
    static int OrphanCount();
};

} // namespace Welk

using Welk::EventManager;
namespace GameEvents = Welk::GameEvents;

} // namespace holdout

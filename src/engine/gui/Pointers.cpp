/*
 * Follows each pointer from press to release and tells the triggers under it what happened. A
 * press picks its listeners once, when the pointer goes down, and later reports go to those rather
 * than to whatever lies beneath by then. Listeners for up and drag are owed a closing event, which
 * is marked as cancelled if the press is taken from them. Presses outlive the frame in shared
 * state, and listeners that are no longer live are weeded out before the first report and after
 * each one.
 */
#include "engine/gui/Pointers.h"

#include "engine/core/Immortal.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/EventTrigger.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"

namespace engine::Pointers {
namespace {

using Kind = EventTrigger::Event EventTrigger::*;

/// The nearest trigger at or above `object` that listens for that kind of event.
EventTrigger* Listener(const Object* object, Kind kind) {
    // Asked only of the object that was hit; the climb itself looks for a live trigger with a
    // handler.
    if (object && !CanvasPart::StateOf(*object).interactable) return nullptr;
    for (; object; object = object->Parent()) {
        EventTrigger* trigger = object->Get<EventTrigger>();
        if (trigger && trigger->IsLive() && !(trigger->*kind).Empty()) return trigger;
    }
    return nullptr;
}

/// One pointer from going down to coming up, and who is still owed which event.
class Press {
public:
    Press(int pointer, Vec2 point) : _event{pointer, point, point} {}

    int Pointer() const { return _event.pointer; }

    void Begin() {
        const Object* hit = Canvas::Raycast(_event.point);
        _up = Listener(hit, &EventTrigger::onUp);
        _exit = Listener(hit, &EventTrigger::onExit);
        _click = Listener(hit, &EventTrigger::onClick);
        _candidate = Listener(hit, &EventTrigger::onDrag);
        // Sent last, so that whatever the handler changes in the scene has no influence on which
        // listeners were picked.
        if (EventTrigger* down = Listener(hit, &EventTrigger::onDown)) down->onDown.Emit(_event);
    }

    void Move(Vec2 point, std::span<const Press> all) {
        _event.point = point;
        // The comparison is strict, so a threshold of 0 starts the drag at the first real
        // movement. With a threshold of 10 and a scale of 2 the pointer must travel more than 20.
        if (_candidate && Distance(point, _event.pressPoint) > _candidate->dragThreshold * Screen::Scale()) {
            BeginDrag(all);
        }
        if (_dragged) _dragged->onDrag.Emit(_event);
        if (_exit) {
            const Object* hit = Canvas::Raycast(point);
            // Settling clears the listener, so the exit is sent once per press, even if the
            // pointer returns and leaves again.
            if (!hit || !hit->IsUnder(_exit->GetObject())) Settle(_exit, &EventTrigger::onExit);
        }
    }

    void Lift(Vec2 point) {
        _event.point = point;
        // A click counts only if the pointer comes up over the same click listener that it went
        // down on. This is settled before onUp, whose handler may change what lies there.
        if (Listener(Canvas::Raycast(point), &EventTrigger::onClick) != _click) _click = nullptr;
        Settle(_up, &EventTrigger::onUp);
        // The onUp handler may just have switched the click listener off.
        if (_click && _click->IsLive()) Settle(_click, &EventTrigger::onClick);
        Settle(_dragged, &EventTrigger::onEndDrag);
    }

    void Cancel() {
        Settle(_up, &EventTrigger::onUp, true);
        Settle(_dragged, &EventTrigger::onEndDrag, true);
    }

    /// Ends the press for each listener that has been switched off.
    void DropInactive() {
        const auto inactive = [](const Ref<EventTrigger>& trigger) { return trigger && !trigger->IsLive(); };
        // These three are owed no closing event and are simply forgotten, while up and drag below
        // hear of the cancellation.
        for (Ref<EventTrigger>* trigger : {&_exit, &_click, &_candidate}) {
            if (inactive(*trigger)) *trigger = nullptr;
        }
        if (inactive(_up)) Settle(_up, &EventTrigger::onUp, true);
        if (inactive(_dragged)) Settle(_dragged, &EventTrigger::onEndDrag, true);
    }

private:
    /// Sends a listener the event that it is owed, and forgets it.
    void Settle(Ref<EventTrigger>& listener, Kind kind, bool cancelled = false) {
        PointerEvent event = _event;
        event.cancelled = cancelled;
        // The reference is emptied before the handler runs, so the event cannot be sent twice even
        // if the handler leads back here or throws.
        if (EventTrigger* trigger = std::exchange(listener, nullptr)) (trigger->*kind).Emit(event);
    }

    void BeginDrag(std::span<const Press> all) {
        EventTrigger* target = std::exchange(_candidate, nullptr);
        // A trigger that refuses the drag passes it to the next listener above. If none takes it,
        // the press goes on as a possible click, but the candidate is spent and nobody is asked
        // again.
        while (target && target->acceptsDrag && !target->acceptsDrag(_event)) {
            target = Listener(target->GetObject().Parent(), &EventTrigger::onDrag);
        }
        if (!target) return;

        // From here on the press is a drag: it can no longer click, and other listeners lose their
        // claim to it.
        _click = nullptr;
        if (_exit != target) _exit = nullptr;
        if (_up != target) Settle(_up, &EventTrigger::onUp, true);
        // A target follows one pointer at a time; a second one gets no drag events.
        if (std::ranges::any_of(all, [&](const Press& other) { return other._dragged == target; })) return;
        _dragged = target;
        target->onBeginDrag.Emit(_event);
    }

    PointerEvent _event;
    Ref<EventTrigger> _up, _exit, _click, _dragged;
    Ref<EventTrigger> _candidate; ///< Gets the drag if the press travels far enough.
};

struct State {
    std::vector<Input::PointerReport> reports;
    std::vector<Press> presses;
};

void Deliver(const Input::PointerReport& report, std::vector<Press>& presses) {
    using enum Input::PointerReport::Kind;
    const auto found = std::ranges::find(presses, report.pointer, &Press::Pointer);
    if (found != presses.end()) {
        if (report.kind == Move) return found->Move(report.point, presses);
        // Copied and erased before any handler runs, so that an exception leaves no finished press
        // in the list.
        Press ended = *found;
        presses.erase(found);
        report.kind == Up ? ended.Lift(report.point) : ended.Cancel();
    }
    // A second Down for a pointer still pressed has cancelled the old press above. Moves and lifts
    // without a press fall through and do nothing.
    if (report.kind == Down) presses.emplace_back(report.pointer, report.point).Begin();
}

} // namespace

void Dispatch() {
    auto& [reports, presses] = Immortal<State>();
    Input::TakeReports(reports);
    std::ranges::for_each(presses, &Press::DropInactive);
    for (const Input::PointerReport& report : reports) {
        Log::Guard([&] { Deliver(report, presses); });
        std::ranges::for_each(presses, &Press::DropInactive);
    }
}

} // namespace engine::Pointers

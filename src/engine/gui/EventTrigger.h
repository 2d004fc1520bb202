#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/gui/CanvasPart.h"

namespace engine {

/// One step in the life of a press. Points are screen points.
struct PointerEvent {
    int pointer = 0; ///< The mouse and each finger have their own number.
    Vec2 point{0};
    Vec2 pressPoint{0};
    /// The press was taken away, not lifted: the application went out, or the listener was deactivated.
    bool cancelled = false;
};

/// Hears the pointer for its object and everything below it. A press lands on the top-most hit, and each kind of
/// event goes from there up to the nearest trigger that listens for that kind. Its object's rectangle catches input,
/// with or without a graphic.
class EventTrigger final : public CanvasPart {
public:
    using Event = Signal<const PointerEvent&>;

    Event onDown;
    /// Once for each press: when it ends, or when another object's drag takes it over.
    Event onUp;
    /// The pressed pointer has slid off.
    Event onExit;
    /// After `onUp`, when the press ended where it could have begun and never became a drag.
    Event onClick;
    /// All three go to the nearest trigger that listens for `onDrag`, one pointer at a time.
    Event onBeginDrag, onDrag, onEndDrag;
    /// When set and false, the drag goes on upwards: a locked card lets its list scroll.
    std::function<bool(const PointerEvent&)> acceptsDrag;
    /// Canvas units that a press must travel to become a drag.
    float dragThreshold = 12;

    bool CatchesInput() const override { return true; }
};

} // namespace engine

#pragma once

#include <optional>

#include "engine/gui/EventTrigger.h"

namespace engine {

/// An on-screen stick whose object's rectangle is the touch area. The ring jumps under the finger, and back when that
/// lifts. Untouched, it follows the direction keys.
class Joystick final : public Component {
public:
    /// A child of the object, and a child of that.
    Ref<Object> ring, handle;
    /// Canvas units from the ring's centre at full tilt.
    float range = 90;
    /// A smaller tilt counts as none.
    float deadZone = 0.12f;

    /// Of length 0..1, y upwards.
    Vec2 Direction() const;
    /// Lets go of the finger and centres the handle.
    void Reset();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { Reset(); }

private:
    void Grab(const PointerEvent& event);
    void Tilt(const PointerEvent& event);

    std::optional<int> _pointer;
    Vec2 _tilt{0};
    Vec2 _ringHome{0};
};

} // namespace engine

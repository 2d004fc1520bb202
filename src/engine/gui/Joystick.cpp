/*
 * Turns one finger's position into a tilt. Grab claims the first finger and moves the ring to it,
 * Tilt follows only that finger, and Reset gives it up on release or disabling.
 */
#include "engine/gui/Joystick.h"

#include "engine/platform/Input.h"

namespace engine {
namespace {

Vec2 WithinUnitCircle(Vec2 v) { return Length(v) > 1 ? Normalized(v) : v; }

} // namespace

Vec2 Joystick::Direction() const {
    if (!_pointer) return IsLive() ? WithinUnitCircle(Input::KeyDirection()) : Vec2(0);
    return Length(_tilt) < deadZone ? Vec2(0) : _tilt;
}

void Joystick::Reset() {
    // The home position is recorded only by Grab, so the ring is moved back only while a finger
    // holds it.
    if (_pointer && ring) ring->SetAnchoredPosition(_ringHome);
    if (handle) handle->SetAnchoredPosition(Vec2(0));
    _pointer.reset();
    _tilt = Vec2(0);
}

void Joystick::OnCreate() {
    const auto release = [this](const PointerEvent& event) {
        // An empty _pointer equals no number, so a late release after Reset does nothing.
        if (event.pointer == _pointer) Reset();
    };
    EventTrigger& trigger = GetObject().GetOrAdd<EventTrigger>();
    trigger.dragThreshold = 0;
    // A second finger that rests on the area must not take the drag from the first.
    trigger.acceptsDrag = [this](const PointerEvent& event) { return event.pointer == _pointer; };
    trigger.onDown.Add({this, &Joystick::Grab});
    trigger.onDrag.Add({this, &Joystick::Tilt});
    trigger.onUp.Add({this, release});
}

void Joystick::OnUpdate() {
    // A held handle shows the raw tilt, even inside the dead zone where Direction answers zero.
    if (handle) handle->SetAnchoredPosition((_pointer ? _tilt : Direction()) * range);
}

void Joystick::Grab(const PointerEvent& event) {
    if (_pointer || !ring) return;
    _pointer = event.pointer;
    _ringHome = ring->AnchoredPosition();
    ring->SetPosition(event.point);
    Tilt(event);
}

void Joystick::Tilt(const PointerEvent& event) {
    // With range 90, a finger 45 units from the centre gives length 0.5, and one at 180 is cut to
    // 1.
    if (event.pointer == _pointer) _tilt = WithinUnitCircle(ring->WorldToLocal(event.point) / range);
}

} // namespace engine

/*
 * Turns a press or drag into a share of the track's width and shows it through the fill and
 * handle.
 */
#include "engine/gui/Slider.h"

namespace engine {

void Slider::SetValue(float value) {
    // Compares the clamped value, so asking for 1.5 while at 1 announces nothing.
    if (Clamp01(value) == _value) return;
    SetValueSilently(value);
    onValueChanged.Emit(_value);
}

void Slider::SetValueSilently(float value) {
    _value = Clamp01(value);
    if (fill) fill->fillAmount = _value;
    if (handle) handle->SetAnchors({_value, 0.5f}, {_value, 0.5f});
}

void Slider::OnCreate() {
    SetValueSilently(_value);
    EventTrigger& trigger = Trigger();
    trigger.dragThreshold = 0;
    trigger.onDown.Add({this, &Slider::Follow});
    trigger.onDrag.Add({this, &Slider::Follow});
}

void Slider::Follow(const PointerEvent& event) {
    const Rect track = GetObject().LocalRect();
    // An empty track would mean dividing by zero.
    if (!Responds() || track.Empty()) return;
    SetValue((GetObject().WorldToLocal(event.point).x - track.min.x) / track.Size().x);
}

} // namespace engine

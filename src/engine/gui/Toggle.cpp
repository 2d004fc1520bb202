/*
 * Flips on click and keeps the two looks opposite; creation applies the initial state without
 * announcing it, and setting the same state again is ignored.
 */
#include "engine/gui/Toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    SetOnSilently(on);
    onValueChanged.Emit(on);
}

void Toggle::SetOnSilently(bool on) {
    _on = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void Toggle::OnCreate() {
    SetOnSilently(_on);
    const auto flip = [this](const PointerEvent&) {
        if (Responds()) SetOn(!_on);
    };
    Trigger().onClick.Add({this, flip});
}

} // namespace engine

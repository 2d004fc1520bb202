/*
 * Shows a control's disabled state by swapping its face's sprite and by multiplying the tint
 * handed to its subtree.
 */
#include "engine/gui/Control.h"

namespace engine {

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Enabling clears the override, even one set elsewhere.
    if (face) face->overrideSprite = interactable ? nullptr : disabledSprite;
}

void Control::Modify(CanvasState& state) const {
    if (_interactable) return;
    state.tint = state.tint * disabledTint;
}

} // namespace engine

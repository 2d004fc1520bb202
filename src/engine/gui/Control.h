#pragma once

#include "engine/gui/EventTrigger.h"
#include "engine/gui/Image.h"

namespace engine {

/// Base of what the player operates. While not interactable it is greyed, and swallows its events.
class Control : public CanvasPart {
public:
    /// With both set, the face shows that sprite while the control is not interactable.
    Ref<Image> face;
    const Sprite* disabledSprite = nullptr;
    /// On the object and all below it while it is not interactable.
    Color disabledTint{0.62f, 0.62f, 0.66f, 1};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void Modify(CanvasState& state) const override;

protected:
    EventTrigger& Trigger() const { return GetObject().GetOrAdd<EventTrigger>(); }
    bool Responds() const { return _interactable && IsLive(); }

private:
    bool _interactable = true;
};

} // namespace engine

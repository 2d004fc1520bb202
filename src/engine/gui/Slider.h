#pragma once

#include "engine/gui/Control.h"

namespace engine {

/// A value of 0..1, set by pressing or dragging along the width of its object.
class Slider final : public Control {
public:
    /// Either may be missing. The handle is a child, anchored at the value.
    Ref<Image> fill;
    Ref<Object> handle;
    Signal<float> onValueChanged;

    float Value() const { return _value; }
    /// Announces a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnCreate() override;

private:
    void Follow(const PointerEvent& event);

    float _value = 0;
};

} // namespace engine

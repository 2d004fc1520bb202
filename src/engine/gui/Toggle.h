#pragma once

#include "engine/gui/Control.h"

namespace engine {

/// A switch that each click flips.
class Toggle final : public Control {
public:
    /// Active only in that state; either may be missing.
    Ref<Object> onLook, offLook;
    Signal<bool> onValueChanged;

    bool IsOn() const { return _on; }
    /// Announces a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnCreate() override;

private:
    bool _on = false;
};

} // namespace engine

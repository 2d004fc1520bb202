#pragma once

#include "engine/gui/Control.h"

namespace engine {

/// Announces clicks on its object and on anything below it.
class Button final : public Control {
public:
    Signal<> onClick;

    void OnCreate() override {
        Trigger().onClick.Add({this, [this](const PointerEvent&) {
                                   if (Responds()) onClick.Emit();
                               }});
    }
};

} // namespace engine

#pragma once

#include "framework/Engine.h"

namespace holdout {

/// The entrance of a popup's body, on scaled time: a fade in, when it has a canvas group, and then a bounce.
class UIShowPopupAnimator {
public:
    /// Nothing for a null body.
    static void PlayOpen(Object* body);
};

} // namespace holdout

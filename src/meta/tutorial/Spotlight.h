#pragma once

#include "ui/kit/Curtain.h"

namespace holdout {

/// Keeps its object's rectangle on something that the guide talks about, and her speech clear of it.
class Spotlight final : public Component {
public:
    /// In screen points. While it is empty the object stays where it is.
    using Target = Rect (*)();

    explicit Spotlight(Target target) : _target(target) {}

    // Each of the following is optional.
    Ref<Object> marks;    ///< Hidden until the target has been found.
    Ref<Curtain> curtain; ///< Opens inside `ring`.
    Ref<Object> ring;
    Ref<Object> speech; ///< A sibling, moved to whichever side of the target has more room.
    /// Canvas units between the target and the speech.
    float clearanceAbove = 0, clearanceBelow = 0;
    Target alsoInView = nullptr; ///< Something else that the speech must not cover.

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void PlaceSpeech();

    Target _target;
};

} // namespace holdout

#pragma once

#include "engine/gui/EventTrigger.h"
#include "engine/gui/Image.h"
#include "framework/Engine.h"

#include <span>
#include <unordered_map>

namespace holdout {

/// Swells an element while it is pressed and springs it back, on unscaled time. Durations are seconds.
class ButtonScaleAnimator {
public:
    static constexpr float DefaultPressedScale = 1.2f;
    static constexpr float DefaultPressDuration = 0.1f;
    static constexpr float DefaultReleaseDuration = 0.15f;

    /// The usual press effect; both scales are factors on the image's present one. Nothing for a null image.
    /// Attached a second time, the later numbers hold.
    static void AttachEventTrigger(Image* image, float originalScale = 1, float targetScale = DefaultPressedScale,
                                   float duration = DefaultPressDuration);
    /// The same for a panel's `animationButtons`.
    static void AttachEventTriggers(std::span<const Ref<Image>> images);
    static void Attach(Object& object, float pressedScale, float duration, Ease ease);

    static void SetOriginalScale(Object& object, Vec2 scale);
    /// To the rest scale times `pressedScale`.
    static void Press(Object& object, float pressedScale, float duration, Ease ease);
    static void PressTo(Object& object, Vec2 scale, float duration, Ease ease);
    static void Release(Object& object, float duration, Ease ease);
    /// The rest scale at once.
    static void Reset(Object& object);

    static void OnPressAnimationButton(const PointerEvent& event, Image* image);
    static void OnReleaseAnimationButton(const PointerEvent& event, Image* image);

private:
    struct RestScale {
        Ref<Object> object; ///< Null once the id has passed to another object.
        Vec2 scale{1};
    };

    /// Records the present scale when there is none yet.
    static Vec2 OriginalScale(Object& object);

    // By object id.
    static inline std::unordered_map<int, RestScale> originalScales;
    static inline std::unordered_map<int, Tween> activeTweens;
};

} // namespace holdout

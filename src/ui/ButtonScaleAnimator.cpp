/*
 * Animates the scale of pressed elements through two shared maps keyed by object id: the rest
 * scale to return to, and the tween now running. The attach methods record a rest scale and hook
 * up the pointer events; those lead to PressTo, which replaces the running tween. The rest scale
 * has to be recorded before the first tween moves the object, or a swollen size would pass for
 * rest.
 */
#include "ui/ButtonScaleAnimator.h"

namespace holdout {
namespace {

constexpr float kReleaseTimeFactor = 1.5f;

/// The listeners belong to the object, so they may refer to it.
template <class OnPress, class OnRelease>
void Listen(Object& object, OnPress press, OnRelease release) {
    EventTrigger& trigger = object.GetOrAdd<EventTrigger>();
    trigger.onDown.Add({&object, press});
    trigger.onUp.Add({&object, release});
    // Leaving the element counts as letting go, so a pointer dragged off it does not leave it
    // swollen.
    trigger.onExit.Add({&object, release});
}

} // namespace

void ButtonScaleAnimator::AttachEventTrigger(Image* image, float originalScale, float targetScale, float duration) {
    if (!image) return;
    Object& object = image->GetObject();
    // Worked out before the scale changes below, so both factors apply to the same starting scale:
    // from 2, with factors 0.5 and 1.2, the rest is 1 and the pressed scale 2.4.
    const Vec2 pressed = object.LocalScale() * targetScale;
    object.SetLocalScale(object.LocalScale() * originalScale);
    SetOriginalScale(object, object.LocalScale());
    if (duration <= 0) duration = DefaultPressDuration;

    const auto press = [&object, pressed, duration](const PointerEvent&) {
        Tween::Kill(object);
        PressTo(object, pressed, duration, Ease::OutQuad);
    };
    const auto release = [&object, duration](const PointerEvent&) {
        Tween::Kill(object);
        // The way back is slower than the press: 0.1 seconds down gives 0.15 back.
        Release(object, duration * kReleaseTimeFactor, Ease::OutBack);
    };
    Listen(object, press, release);
}

void ButtonScaleAnimator::AttachEventTriggers(std::span<const Ref<Image>> images) {
    for (Image* image : images) AttachEventTrigger(image);
}

void ButtonScaleAnimator::Attach(Object& object, float pressedScale, float duration, Ease ease) {
    // Called for its side effect: it records the rest scale while the object is still unpressed.
    OriginalScale(object);
    const auto press = [=, &object](const PointerEvent&) { Press(object, pressedScale, duration, ease); };
    const auto release = [=, &object](const PointerEvent&) { Release(object, duration, ease); };
    Listen(object, press, release);
}

void ButtonScaleAnimator::SetOriginalScale(Object& object, Vec2 scale) {
    originalScales[object.Id()] = {object, scale};
}

Vec2 ButtonScaleAnimator::OriginalScale(Object& object) {
    RestScale& rest = originalScales[object.Id()];
    // A null reference means a new entry or one whose object is gone, so a reused id does not
    // inherit the old object's scale.
    if (!rest.object) rest = {object, object.LocalScale()};
    return rest.scale;
}

void ButtonScaleAnimator::Press(Object& object, float pressedScale, float duration, Ease ease) {
    PressTo(object, OriginalScale(object) * pressedScale, duration, ease);
}

void ButtonScaleAnimator::PressTo(Object& object, Vec2 scale, float duration, Ease ease) {
    OriginalScale(object);
    Tween& tween = activeTweens[object.Id()];
    // The slot is a reference into the map, so the old tween is stopped before the new one takes
    // its place and the two cannot pull at the scale together.
    tween.Kill();
    tween = Tween::Scale(object, scale, duration).With(ease).Unscaled();
}

void ButtonScaleAnimator::Release(Object& object, float duration, Ease ease) {
    PressTo(object, OriginalScale(object), duration, ease);
}

void ButtonScaleAnimator::Reset(Object& object) {
    object.SetLocalScale(OriginalScale(object));
    activeTweens[object.Id()].Kill();
    activeTweens.erase(object.Id());
}

void ButtonScaleAnimator::OnPressAnimationButton(const PointerEvent&, Image* image) {
    if (!image) return;
    Tween::Kill(image->GetObject());
    Press(image->GetObject(), DefaultPressedScale, DefaultPressDuration, Ease::OutQuad);
}

void ButtonScaleAnimator::OnReleaseAnimationButton(const PointerEvent&, Image* image) {
    if (!image) return;
    Tween::Kill(image->GetObject());
    Release(image->GetObject(), DefaultReleaseDuration, Ease::OutBack);
}

} // namespace holdout

/*
 * Keeps the guide, the arrows and the hands moving while they show. A routine checks the pictures
 * every frame and starts or stops their loops, so the steps merely switch objects on and off.
 */
#include "meta/tutorial/TurorialPanel.h"

namespace holdout {
namespace {

constexpr float kGuideRise = 5, kArrowRise = 15; ///< canvas units
constexpr float kHandPulse = 1.1f;
constexpr float kBobSeconds = 1, kPulseSeconds = 0.6f, kDragSeconds = 1.5f;

/// Runs `start` for a picture that shows and is still; stops and rests one that is hidden.
template <class Start>
void LoopWhileShown(const Image* image, std::vector<Tween>& running, Start start) {
    if (!image) return;
    Object& object = image->GetObject();
    // Equal means nothing to do: shown and moving, or hidden and still. What passes is either
    // shown and still, and gets a loop, or hidden and moving, and is only put to rest.
    if (object.ActiveInHierarchy() == Tween::IsTweening(object)) return;
    Tween::Kill(object);
    // Back to rest first, or a loop started from where the last one was cut would bob about a
    // shifted place. This relies on the picture resting at offset 0 and scale 1 in its parent.
    object.SetAnchoredPosition(Vec2(0));
    object.SetLocalScale(1);
    if (!object.ActiveInHierarchy()) return;
    running.push_back(start(object).With(Ease::InOutSine).Loop(Tween::kForever, Tween::Repeat::Yoyo).Unscaled());
}

void Bob(std::span<const Ref<Image>> images, float rise, std::vector<Tween>& running) {
    for (const Image* image : images) {
        LoopWhileShown(image, running,
                       [rise](Object& object) { return Tween::AnchoredMoveY(object, rise, kBobSeconds); });
    }
}

} // namespace

Routine TurorialPanel::CheckAndPlayAnimations() {
    while (true) {
        PlayCharacterAnimations();
        PlayHandScaleAnimation();
        PlayArrowAnimations();
        PlayEquipmentHandAnimation();
        co_await NextFrame{};
    }
}

void TurorialPanel::PlayCharacterAnimations() { Bob(character, kGuideRise, _handTweens); }

void TurorialPanel::PlayArrowAnimations() { Bob(arrow, kArrowRise, _arrowTweens); }

void TurorialPanel::PlayHandScaleAnimation() {
    LoopWhileShown(hand, _handTweens, [](Object& object) { return Tween::Scale(object, kHandPulse, kPulseSeconds); });
}

void TurorialPanel::PlayEquipmentHandAnimation() {
    if (!equipmentHand || !position1 || !position2) return;
    if (!equipmentHand->GetObject().ActiveInHierarchy()) return _equipmentHandTween.Kill();
    if (_equipmentHandTween) return;
    // The two ends are read at every frame, since they follow the card and the character.
    const auto place = [this](float t) {
        equipmentHand->GetObject().SetPosition(Lerp(position1->Position(), position2->Position(), t));
    };
    // Puts the hand at the start before the tween's first update; halfway through the 1.5 seconds
    // it is midway between the ends.
    place(0);
    _equipmentHandTween = Tween::Number(0, 1, kDragSeconds, {this, place}).With(Ease::Linear).Loop().Unscaled();
}

void TurorialPanel::StopAllAnimations() {
    for (std::vector<Tween>* tweens : {&_handTweens, &_arrowTweens}) {
        for (const Tween tween : *tweens) tween.Kill();
        tweens->clear();
    }
    _equipmentHandTween.Kill();
}

} // namespace holdout

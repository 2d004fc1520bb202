/*
 * Plays the small scale animations of the home screen. Changed texts, chests and difficulty
 * markers share one pulse, while the arrows go through RestArrow, which puts them in a known state
 * before ButtonScaleAnimator takes over. The start button's greeting is the one tween kept in a
 * member, so that it can be stopped when the panel closes.
 */
#include "meta/home/HomePanel.h"

#include "meta/home/TemplateParts.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/Motions.h"

namespace holdout {
namespace {

// The last step returns to 1, the scale that PulseChanged starts from.
constexpr Motions::PulseStep kChangePulse[] = {{0.8f, 0.1f}, {1.1f, 0.2f, Ease::OutBack}, {1, 0.15f, Ease::InOutQuad}};

void PulseChanged(Object* target) {
    if (target) Motions::PulseFrom(*target, Vec2(1), kChangePulse);
}

} // namespace

void HomePanel::InitializeAnimationButtons() { ButtonScaleAnimator::AttachEventTriggers(animationButtons); }

void HomePanel::PlayLevelTextAnimation() { PulseChanged(ObjectOf(currentSelectLevelText)); }
void HomePanel::PlayLevelProgressAnimation() { PulseChanged(ObjectOf(levelProgressText)); }
void HomePanel::PlayDifficultyButtonAnimation(Object* marker) { PulseChanged(marker); }

void HomePanel::PlayDifficultyRewardIconsAnimation() {
    for (const Image* chest : difficultyRewardIcons) PulseChanged(ObjectOf(chest));
}

void HomePanel::PlayDifficultyButtonAndTextAnimation() {
    PulseChanged(ObjectOf(currentDifficultyButton));
    PulseChanged(ObjectOf(currentDifficultyText));
}

void HomePanel::RestArrow(Image* arrow, const Sprite* sprite, bool flipX) {
    if (!arrow) return;
    if (sprite) arrow->sprite = sprite;
    Object& object = arrow->GetObject();
    // A tween still running would overwrite the scale set next.
    Tween::Kill(object);
    object.SetLocalScale({flipX ? -1 : 1, 1});
    // The mirrored scale is registered as the original one, so that the right arrow keeps its flip
    // through a press and release.
    ButtonScaleAnimator::SetOriginalScale(object, object.LocalScale());
}

void HomePanel::PlayButtonPressEffect(Image* arrow, bool flipX) {
    RestArrow(arrow, pressButtonSprite, flipX);
    ButtonScaleAnimator::OnPressAnimationButton({}, arrow);
}

void HomePanel::PlayButtonReleaseEffect(Image* arrow, bool flipX) {
    RestArrow(arrow, releaseButtonSprite, flipX);
    ButtonScaleAnimator::OnReleaseAnimationButton({}, arrow);
}

void HomePanel::PlayStartGameButtonAnimation() {
    if (!startGameButton) return;
    // Replaying first ends the earlier pulse and puts the scale back to 1.
    StopStartGameButtonAnimation();
    isStartGameButtonAnimating = true;
    startGameButtonTween = PlayStartGameButtonTweenAnimation(startGameButton->GetObject(), 0);
}

Tween HomePanel::PlayStartGameButtonTweenAnimation(Object& button, float delay) {
    return Motions::Pulse(button, Motions::kGreeting, delay).OnComplete({this, [this] {
                                                                             isStartGameButtonAnimating = false;
                                                                         }});
}

void HomePanel::StopStartGameButtonAnimation() {
    std::exchange(startGameButtonTween, {}).Kill();
    if (startGameButton) startGameButton->GetObject().SetLocalScale(1);
    // Cleared here too, for a pulse cut short before its OnComplete.
    isStartGameButtonAnimating = false;
}

} // namespace holdout

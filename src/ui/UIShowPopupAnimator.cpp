/*
 * Plays the entrance as one sequence: a fade at scale 0.9, growth to 1.05, then settling at 1, in
 * 0.45 seconds with a canvas group and 0.3 without.
 */
#include "ui/UIShowPopupAnimator.h"

#include "engine/gui/CanvasPart.h"

namespace holdout {
namespace {

constexpr float kStartScale = 0.9f, kPeakScale = 1.05f;
constexpr float kFadeSeconds = 0.15f, kGrowSeconds = 0.18f, kSettleSeconds = 0.12f;

} // namespace

void UIShowPopupAnimator::PlayOpen(Object* body) {
    if (!body) return;
    Tween::Kill(*body);
    body->SetLocalScale(kStartScale);

    const Tween entrance = Tween::Sequence();
    if (CanvasGroup* group = body->Get<CanvasGroup>()) {
        // The fade targets the group, not the body, so it is killed separately.
        Tween::Kill(*group);
        group->alpha = 0;
        entrance.Append(Tween::Field(*group, group->alpha, 1, kFadeSeconds));
    }
    entrance.Append(Tween::Scale(*body, kPeakScale, kGrowSeconds).With(Ease::OutBack))
        .Append(Tween::Scale(*body, 1, kSettleSeconds));
}

} // namespace holdout

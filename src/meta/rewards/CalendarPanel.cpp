/*
 * Makes claimable cells breathe and sends claimed rewards flying to their counters. A flight looks
 * up its target, falls back on the panel itself, and carries a landing action that credits the
 * goods.
 */
#include "meta/rewards/CalendarPanel.h"

#include "meta/rewards/Grants.h"
#include "services/AudioManager.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/UIManager.h"

namespace holdout {

void CalendarPanel::InitializeAnimationButtons() const { ButtonScaleAnimator::AttachEventTriggers(animationButtons); }

void CalendarPanel::OnClickClose() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    UIManager::Instance()->ClosePanel();
}

void CalendarPanel::EnsureTargetPositions() {
    // A target that is still null, because the header is not there yet, is looked up again at the
    // next call.
    if (!coinIconTargetPosition) coinIconTargetPosition = FlyTargetOf(FlyIconType::金币);
    if (!diamondIconTargetPosition) diamondIconTargetPosition = FlyTargetOf(FlyIconType::钻石);
    if (!energyIconTargetPosition) energyIconTargetPosition = FlyTargetOf(FlyIconType::体力);
}

Object* CalendarPanel::TargetOf(FlyIconType type) const {
    switch (type) {
    case FlyIconType::金币: return coinIconTargetPosition;
    case FlyIconType::钻石: return diamondIconTargetPosition;
    case FlyIconType::体力: return energyIconTargetPosition;
    // Tickets have no stored target, so theirs is looked up for each flight.
    default: return FlyTargetOf(type);
    }
}

void CalendarPanel::Fly(const Object& from, FlyIconType type, int amount) const {
    const Object* target = TargetOf(type);
    const Vec2 end = (target ? *target : GetObject()).Position();
    // `CreditOnLanding` runs while the arguments are evaluated, so the goods are booked as in
    // flight before the icons start.
    FlyIconPanel::Show(from.Position(), end, type, amount, CreditOnLanding(type, amount));
}

void CalendarPanel::ApplyBreath(Object& cell, Vec2 baseScale) const {
    // Goes back to rest first, so a repeated call does not stack tweens. With the defaults a cell
    // grows from 1 to 1.08 and returns in 1.6 seconds.
    StopBreath(cell, baseScale);
    Tween::Scale(cell, baseScale * breathScaleMultiplier, breathDuration)
        .With(Ease::InOutSine)
        .Loop(Tween::kForever, Tween::Repeat::Yoyo);
}

void CalendarPanel::StopBreath(Object& cell, Vec2 baseScale) {
    // The tween goes first, or it would overwrite the scale set below.
    Tween::Kill(cell);
    cell.SetLocalScale(baseScale);
}

void CalendarPanel::SetBreathing(const Component& cell, bool breathing) const {
    if (breathing) return ApplyBreath(cell.GetObject(), GetBaseScale());
    StopBreath(cell.GetObject(), GetBaseScale());
}

} // namespace holdout

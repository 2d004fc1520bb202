#pragma once

#include "engine/gui/Image.h"
#include "ui/FlyIconPanel.h"
#include "ui/PanelBase.h"

#include <vector>

namespace holdout {

/// What the sign-in and the seven-day popups share: cells that breathe while they can be claimed, and rewards that
/// fly to their counters and are credited there.
class CalendarPanel : public PanelBase {
public:
    Ref<Object> body;
    std::vector<Ref<Image>> animationButtons;
    Ref<Object> coinIconTargetPosition, diamondIconTargetPosition, energyIconTargetPosition;
    float breathScaleMultiplier = 1.08f;
    float breathDuration = 0.8f; ///< Seconds, each way.

    void OnClickClose();

    void OnCreate() override { InitializeAnimationButtons(); }

protected:
    void InitializeAnimationButtons() const;
    /// Takes those that are missing from the header.
    void EnsureTargetPositions();
    /// Null while there is none.
    Object* TargetOf(FlyIconType type) const;
    /// Credits on landing. Without a target the icons land on the panel.
    void Fly(const Object& from, FlyIconType type, int amount) const;

    /// Of a cell, whatever its reward.
    static Vec2 GetBaseScale() { return Vec2(1); }
    void ApplyBreath(Object& cell, Vec2 baseScale) const;
    static void StopBreath(Object& cell, Vec2 baseScale);
    void SetBreathing(const Component& cell, bool breathing) const;
};

} // namespace holdout

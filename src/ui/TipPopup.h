#pragma once

#include "engine/gui/Text.h"
#include "ui/PanelBase.h"

namespace holdout {

/// The toast: a short message that fades by itself, on scaled time, and lets taps through.
class TipPopup final : public PanelBase {
public:
    static constexpr float kUsualSeconds = 2.5f;

    Ref<CanvasGroup> bgGroup; ///< Without it the whole panel fades.
    Ref<Text> msg;

    /// Replaces the toast that is showing.
    static void Show(std::string_view text, float duration = kUsualSeconds);
    void ShowMessage(std::string_view text, float duration);

    void OnPanelOpened() override;

    static void RegisterTemplate();

private:
    Ref<CanvasGroup> FadingGroup() const { return bgGroup ? bgGroup : canvasGroup; }
    Routine FadeAndClose(float duration);

    RoutineHandle fadeCoroutine;
};

} // namespace holdout

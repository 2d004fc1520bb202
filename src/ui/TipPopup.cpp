/*
 * Shows one shared toast: a new message replaces the text and restarts the fade, and the panel
 * closes when the fade ends.
 */
#include "ui/TipPopup.h"

#include "ui/UIManager.h"

namespace holdout {

void TipPopup::Show(std::string_view text, float duration) {
    if (auto* toast = UIManager::Instance()->OpenPanel<TipPopup>(false, CanvasLayer::Popup)) {
        toast->ShowMessage(text, duration);
    }
}

void TipPopup::ShowMessage(std::string_view text, float duration) {
    if (msg) msg->SetText(text);
    // Otherwise two fades would write the same alpha, and the older would close the panel early.
    fadeCoroutine.Stop();
    fadeCoroutine = Start(FadeAndClose(duration));
}

void TipPopup::OnPanelOpened() {
    if (const auto group = FadingGroup()) group->alpha = 1;
}

Routine TipPopup::FadeAndClose(float duration) {
    const Ref<CanvasGroup> group = FadingGroup();
    if (!group) co_return;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // With a duration of 2.5, alpha is 0.6 after 1 second. A duration of 0 skips the loop, so
        // nothing divides by it.
        group->alpha = 1 - Clamp01(elapsed / duration);
        co_await NextFrame{};
    }
    group->alpha = 0;
    fadeCoroutine = {};
    UIManager::Instance()->ClosePanel<TipPopup>();
}

} // namespace holdout

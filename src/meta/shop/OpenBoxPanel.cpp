/*
 * Shows a box opening and then hands control back to the caller. Show stores the completion action
 * and starts the animation; its natural end, the skip button, another Show and the application's
 * leaving all lead to Finish. An empty action means that nothing is pending.
 */
#include "meta/shop/OpenBoxPanel.h"

#include "engine/platform/Application.h"
#include "ui/UIManager.h"

namespace holdout {

void OpenBoxPanel::OnCreate() { Application::Leaving().Add({this, &OpenBoxPanel::SkipIfPending}); }

void OpenBoxPanel::Show(bool isRare, Action onComplete) {
    UIManager& ui = *UIManager::Instance();
    // A video's reward may arrive while a box that was paid with tickets is still opening.
    if (auto* busy = ui.GetPanel<OpenBoxPanel>()) busy->SkipIfPending();
    if (auto* panel = ui.OpenPanel<OpenBoxPanel>(false, CanvasLayer::Setting)) {
        // Stored before playing, because PlayAnimation finishes at once when there is no skeleton
        // data.
        panel->_onComplete = std::move(onComplete);
        panel->PlayAnimation(isRare);
    }
}

void OpenBoxPanel::PlayAnimation(bool isRare) {
    if (!openBoxAnim || !openBoxAnim->Data()) return Finish();
    ResetAnimationState();
    openBoxAnim->Play(isRare ? openRareBoxAnimName : openNormalBoxAnimName).onComplete = {this, &OpenBoxPanel::Finish};
}

void OpenBoxPanel::ResetAnimationState() {
    if (openBoxAnim) openBoxAnim->Clear();
}

void OpenBoxPanel::OnClickSkip() {
    ResetAnimationState();
    Finish();
}

void OpenBoxPanel::SkipIfPending() {
    if (_onComplete) OnClickSkip();
}

void OpenBoxPanel::Finish() {
    // Emptied before it runs, so a skip coming from inside the action finds nothing to run twice.
    Log::Guard(std::exchange(_onComplete, nullptr));
    UIManager::Instance()->ClosePanel<OpenBoxPanel>();
}

} // namespace holdout

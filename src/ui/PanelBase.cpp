/*
 * Supplies the default showing, hiding and canvas group handling of panels. Open and Close switch
 * the object before they call the hook, so OnPanelOpened finds it active and OnPanelClosed
 * inactive.
 */
#include "ui/PanelBase.h"

namespace holdout {

void PanelBase::OnPanelCreated() {
    canvasGroup = GetObject().GetOrAdd<CanvasGroup>();
    SetAlpha(1);
    SetInteractable(true);
}

void PanelBase::Open() {
    GetObject().SetActive(true);
    OnPanelOpened();
}

void PanelBase::Close() {
    GetObject().SetActive(false);
    OnPanelClosed();
}

void PanelBase::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = Clamp01(alpha);
}

void PanelBase::SetInteractable(bool interactable) {
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksInput = interactable;
}

} // namespace holdout

/*
 * Builds the toast with its own canvas group, stored in `bgGroup` so that the fade acts on the
 * toast and not on the panel's group.
 */
#include "ui/TipPopup.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {

void TipPopup::RegisterTemplate() {
    RegisterPanel<TipPopup>(CanvasLayer::Popup, [](Object& root, TipPopup& panel) {
        Object& toast = Kit::Decal(root, "Toast", Kit::At({0, 200}, {660, 96}), Theme::kToast).GetObject();
        panel.bgGroup = toast.Add<CanvasGroup>();
        panel.msg = Kit::Label(toast, "Message", Kit::Fill({30, 10, 30, 10}), "", Theme::kHeading.Size(34).Wrapped());
    });
}

} // namespace holdout

/*
 * Builds the settings popup around the rows of the shared sound panel. The frame's close button
 * and the footer's button run the same action, so confirming does nothing more than close.
 */
#include "meta/home/SettingPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

constexpr float kFrameRim = 104, kFooterHeight = 124;

void Build(Object& root, SettingPanel& panel) {
    const Action close{&panel, &SettingPanel::OnClickClose};
    // The height is summed from the rows, the rim and the footer, so it follows a change to
    // `kRowsHeight`.
    const Vec2 size(660, SettingPanel::kRowsHeight + kFrameRim + kFooterHeight);
    const PopupParts popup = Popup(root, {.title = "设置", .size = size, .footer = kFooterHeight}, close);
    panel.body = popup.body;
    panel.BuildRows(popup.content);
    // Letting go of the sound slider plays the click at the new volume.
    const auto sample = [&panel](const PointerEvent&) { panel.OnClickSoundSlider(); };
    // The slider is dereferenced here, so `BuildRows` has to come first.
    panel.soundSlider->GetObject().GetOrAdd<EventTrigger>().onUp.Add({&panel, sample});
    const ButtonParts done = Slab(popup.footer, "Close", Sized({280, 92}), {.label = "确定"}, close);
    // `OnCreate` animates the buttons in this list.
    panel.animationButtons = {popup.close, &done.face};
}

} // namespace

void SettingPanel::RegisterTemplate() { RegisterPanel<SettingPanel>(CanvasLayer::Popup, Build); }

} // namespace holdout

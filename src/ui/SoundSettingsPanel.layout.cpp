/*
 * Builds the three setting rows and stores their controls in the panel's fields, which
 * InitializeSettings later fills. Switches go through the OnClick methods, and so through
 * OnControlTapped, while sliders go straight to their change handlers, so a drag does not trigger
 * the tap hook at every step.
 */
#include "ui/SoundSettingsPanel.h"

#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;
using Panel = SoundSettingsPanel;

constexpr float kRowHeight = 86, kRowPitch = 94, kMargin = 14;

Object& AddRow(Object& parent, int index, std::string name, std::string_view icon, std::string_view label) {
    // The row's centre, measured down from the parent's top: -57 for index 0, -151 for 1 and -245
    // for 2, with a gap of 94 - 86 = 8 between rows.
    const float y = -kMargin - kRowHeight / 2 - kRowPitch * static_cast<float>(index);
    Object& row = Decal(parent, std::move(name), Band(Anchor::Top, y, kRowHeight, kMargin), Theme::kRow).GetObject();
    Picture(row, "Icon", At(Anchor::Left, {44, 0}, Vec2(56)), icon);
    Label(row, "Label", At(Anchor::Left, {122, 0}, {80, 44}), label, Theme::kBody.Left());
    return row;
}

Toggle& AddSwitch(Object& row, Panel& panel, void (Panel::*onTap)()) {
    // The row's name prefixes its control's: "Music" gives "MusicToggle".
    Toggle& toggle = Switch(row, row.Name() + "Toggle", At(Anchor::Right, {-76, 0}, {120, 72}));
    // Only the player flips a switch while the panel is listening.
    toggle.onValueChanged.Add({&panel, [&panel, onTap](bool) {
                                   if (panel.isInitialized) (panel.*onTap)();
                               }});
    return toggle;
}

Slider& AddSlider(Object& row, Panel& panel, void (Panel::*onChange)(float)) {
    Slider& slider = SliderBar(row, row.Name() + "Slider", Fill({186, 7, 182, 7}));
    // No check of `isInitialized` is needed here, because the volume setters make it themselves.
    slider.onValueChanged.Add({&panel, onChange});
    return slider;
}

} // namespace

void SoundSettingsPanel::BuildRows(Object& parent) {
    Object& music = AddRow(parent, 0, "Music", "icons/music", "音乐");
    musicSlider = AddSlider(music, *this, &Panel::OnMusicSliderChanged);
    musicToggle = AddSwitch(music, *this, &Panel::OnClickMusicToggle);

    Object& sound = AddRow(parent, 1, "Sound", "icons/sound", "音效");
    soundSlider = AddSlider(sound, *this, &Panel::OnSoundSliderChanged);
    soundToggle = AddSwitch(sound, *this, &Panel::OnClickSoundToggle);

    Object& vibration = AddRow(parent, 2, "Vibrate", "icons/vibrate", "震动");
    vibrateToggle = AddSwitch(vibration, *this, &Panel::OnClickVibrateToggle);
}

} // namespace holdout

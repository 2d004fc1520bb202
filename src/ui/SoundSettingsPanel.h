#pragma once

#include "engine/gui/Slider.h"
#include "engine/gui/Toggle.h"
#include "ui/PanelBase.h"

namespace holdout {

/// Base of the panels that show and change the music, sound and vibration settings.
class SoundSettingsPanel : public PanelBase {
public:
    /// What `BuildRows` takes from the top of its parent, margins included.
    static constexpr float kRowsHeight = 304;

    Ref<Toggle> musicToggle, soundToggle, vibrateToggle;
    Ref<Slider> musicSlider, soundSlider;
    /// The controls hold the present settings, so a change in them is the player's.
    bool isInitialized = false;

    /// For the template: lays the three rows along the top of a cream inset, 560 or more wide, and wires them up.
    void BuildRows(Object& parent);
    /// Fills the controls from the audio manager, changing no setting.
    void InitializeSettings();

    void OnMusicToggleChanged(bool isOn) { SetMusicMute(!isOn); }
    void OnSoundToggleChanged(bool isOn) { SetSFXMute(!isOn); }
    void OnVibrateToggleChanged(bool isOn) { SetVibrateEnable(isOn); }
    void OnMusicSliderChanged(float value) { SetMusicVolume(value); }
    void OnSoundSliderChanged(float value) { SetSFXVolume(value); }

    // Each applies its control's present state.
    void OnClickMusicToggle();
    void OnClickSoundToggle();
    void OnClickVibrateToggle();
    void OnClickMusicSlider();
    void OnClickSoundSlider();

    void SetMusicMute(bool mute);
    void SetSFXMute(bool mute);
    void SetVibrateEnable(bool enable);
    /// The switch follows the volume to and from 0.
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void SyncToggleState(Toggle& toggle, bool shouldBeOn);

protected:
    /// Before a tap on a control is applied: the place for a click sound.
    virtual void OnControlTapped() {}
};

} // namespace holdout

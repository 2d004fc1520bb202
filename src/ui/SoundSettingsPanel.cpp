/*
 * Carries the music, sound and vibration settings between the controls and the audio manager.
 * InitializeSettings fills the controls with `isInitialized` down, and each setter passes a value
 * on only while it is up, so filling them writes nothing back. Switches show "on" where the
 * manager stores "mute", hence the inversions for music and sound but not for vibration.
 */
#include "ui/SoundSettingsPanel.h"

#include "services/AudioManager.h"

namespace holdout {

void SoundSettingsPanel::InitializeSettings() {
    const AudioManager& audio = *AudioManager::Instance();
    // Change events raised by the assignments below end at the setters' check of this flag.
    isInitialized = false;
    musicSlider->SetValue(audio.GetMusicVolume());
    soundSlider->SetValue(audio.GetSFXVolume());
    musicToggle->SetOn(!audio.GetMusicMute());
    soundToggle->SetOn(!audio.GetSFXMute());
    vibrateToggle->SetOn(audio.GetVibrateEnable());
    isInitialized = true;
}

void SoundSettingsPanel::OnClickMusicToggle() {
    OnControlTapped();
    OnMusicToggleChanged(musicToggle->IsOn());
}

void SoundSettingsPanel::OnClickSoundToggle() {
    OnControlTapped();
    OnSoundToggleChanged(soundToggle->IsOn());
}

void SoundSettingsPanel::OnClickVibrateToggle() {
    OnControlTapped();
    OnVibrateToggleChanged(vibrateToggle->IsOn());
}

void SoundSettingsPanel::OnClickMusicSlider() {
    OnControlTapped();
    OnMusicSliderChanged(musicSlider->Value());
}

void SoundSettingsPanel::OnClickSoundSlider() {
    OnControlTapped();
    OnSoundSliderChanged(soundSlider->Value());
}

void SoundSettingsPanel::SetMusicMute(bool mute) {
    if (isInitialized) AudioManager::Instance()->SetMusicMute(mute);
}

void SoundSettingsPanel::SetSFXMute(bool mute) {
    if (isInitialized) AudioManager::Instance()->SetSFXMute(mute);
}

void SoundSettingsPanel::SetVibrateEnable(bool enable) {
    if (isInitialized) AudioManager::Instance()->SetVibrateEnable(enable);
}

void SoundSettingsPanel::SetMusicVolume(float volume) {
    if (!isInitialized) return;
    // A volume of 0 shows the switch off, 0.3 shows it on; the sync itself sends no mute to the
    // manager.
    SyncToggleState(*musicToggle, volume > 0);
    AudioManager::Instance()->SetMusicVolume(volume);
}

void SoundSettingsPanel::SetSFXVolume(float volume) {
    if (!isInitialized) return;
    SyncToggleState(*soundToggle, volume > 0);
    AudioManager::Instance()->SetSFXVolume(volume);
}

void SoundSettingsPanel::SyncToggleState(Toggle& toggle, bool shouldBeOn) {
    // Puts back the former value rather than true, so a call made while the flag is down does not
    // raise it early.
    const bool wasInitialized = std::exchange(isInitialized, false);
    toggle.SetOn(shouldBeOn);
    isInitialized = wasInitialized;
}

} // namespace holdout

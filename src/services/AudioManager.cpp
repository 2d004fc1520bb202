/*
 * Turns audio keys into configured clips and plays them, music on one player and effects on a
 * small ring of others. `Initialize` reads the saved settings and builds the players and the music
 * filter, and its flag makes repeated calls harmless. The key overloads look the clip up and hand
 * it to the clip overloads, which ignore null. Setters for volume and vibration write through to
 * `Prefs` at once.
 */
#include "services/AudioManager.h"

#include "data/GameConfig.h"
#include "engine/storage/Prefs.h"

namespace holdout {
namespace {

constexpr float kDefaultVolume = 0.5f;

const AudioClip* ClipToPlay(AudioKey audioKey) {
    const AudioClip* clip = AudioManager::GetAudioClip(audioKey);
    // Also covers a key whose entry exists but holds a null clip, which `GetAudioClip` returns
    // without a warning.
    if (!clip) Log::Warning("未找到音频Key: {}", audioKey);
    return clip;
}

void SaveVolume(std::string_view key, float volume) {
    Prefs::SetFloat(key, volume);
    Prefs::Flush();
}

} // namespace

void AudioManager::OnCreate() {
    Singleton::OnCreate();
    Initialize();
}

void AudioManager::Initialize() {
    // `std::exchange` sets the flag and returns its old value, so the body runs once although both
    // `OnCreate` and `PlaySFX` call it. A second run would add another set of effect players.
    if (std::exchange(_initialized, true)) return;
    sfxVolume = Clamp01(Prefs::GetFloat(KEY_SFX_VOLUME, kDefaultVolume));
    musicVolume = Clamp01(Prefs::GetFloat(KEY_MUSIC_VOLUME, kDefaultVolume));
    vibrateEnable = Prefs::GetInt(KEY_VIBRATE_ENABLE, 1) == 1;

    musicSource = GetObject().GetOrAdd<SoundPlayer>();
    musicSource->SetVolume(musicVolume);
    // Creates the filter in its open, disabled state. It has to follow the creation of
    // `musicSource`, which the filter is attached to.
    SetMusicLowPass(false);
    for (int i = 0; i < sfxSourceCount; ++i) {
        sfxSources.emplace_back(GetObject().Add<SoundPlayer>())->SetVolume(sfxVolume);
    }
}

void AudioManager::PlayMusic(AudioKey audioKey, bool loop) { PlayMusic(ClipToPlay(audioKey), loop); }

void AudioManager::PlayMusic(const AudioClip* clip, bool loop) {
    if (!clip) return;
    musicSource->SetVolume(musicVolume);
    musicSource->Play(clip, loop);
}

void AudioManager::SetMusicVolume(float volume) {
    musicVolume = Clamp01(volume);
    musicSource->SetVolume(musicVolume);
    // Volume 0 leaves the mute switch alone; only an audible volume clears it.
    if (musicVolume > 0 && musicMute) SetMusicMute(false);
    SaveVolume(KEY_MUSIC_VOLUME, musicVolume);
}

void AudioManager::SetMusicMute(bool mute) {
    musicMute = mute;
    musicSource->SetMuted(mute);
}

void AudioManager::SetMusicLowPass(bool enable, float cutoff) {
    if (!musicLowPassFilter) musicLowPassFilter = GetObject().Add<LowPassFilter>(*musicSource);
    // With the default of -1 the cutoff becomes 950, while 400 stays 400. When `enable` is false
    // this value is not used.
    const float muffled = cutoff > 0 ? cutoff : musicLowPassCutoffEnabled;
    musicLowPassFilter->SetCutoff(enable ? muffled : musicLowPassCutoffDisabled);
    musicLowPassFilter->SetEnabled(enable);
}

void AudioManager::PlaySFX(AudioKey audioKey, float volume) { PlaySFX(ClipToPlay(audioKey), volume); }

void AudioManager::PlaySFX(const AudioClip* clip, float volume) {
    if (!clip) return;
    Initialize();
    SoundPlayer& source = *sfxSources[sfxIndex];
    // The effect's own volume scales the player's setting: 0.5 set and 0.5 asked for give 0.25. It
    // is set anew on each play because the previous effect may have left another value on this
    // player.
    source.SetVolume(sfxVolume * volume);
    source.Play(clip);
    // Steps round the ring: with five players, index 4 is followed by 0.
    sfxIndex = (sfxIndex + 1) % sfxSources.size();
}

void AudioManager::StopAllSFX() {
    for (const auto& source : sfxSources) source->Stop();
}

void AudioManager::SetSFXVolume(float volume) {
    sfxVolume = Clamp01(volume);
    for (const auto& source : sfxSources) source->SetVolume(sfxVolume);
    if (sfxVolume > 0 && sfxMute) SetSFXMute(false);
    SaveVolume(KEY_SFX_VOLUME, sfxVolume);
}

void AudioManager::SetSFXMute(bool mute) {
    sfxMute = mute;
    for (const auto& source : sfxSources) source->SetMuted(mute);
}

// `GetMusicMute` and `GetSFXMute` do not report this silence, and `MuteAll(false)` also lifts a
// mute that was set through the switches.
void AudioManager::MuteAll(bool mute) {
    musicSource->SetMuted(mute);
    for (const auto& source : sfxSources) source->SetMuted(mute);
}

void AudioManager::Vibrate() const {
    if (vibrateEnable) Audio::Vibrate();
}

void AudioManager::SetVibrateEnable(bool enable) {
    vibrateEnable = enable;
    Prefs::SetInt(KEY_VIBRATE_ENABLE, enable ? 1 : 0);
    Prefs::Flush();
}

const AudioClip* AudioManager::GetAudioClip(AudioKey audioKey) {
    const AudioConfigAsset* asset = GameConfig::AudioConfig();
    if (!asset) {
        Log::Error("AudioConfig未加载或audioConfigs为空");
        return nullptr;
    }
    // The first entry with the key wins if the configuration holds duplicates.
    const auto config = std::ranges::find(asset->audioConfigs, audioKey, &AudioConfig::audioKey);
    if (config != asset->audioConfigs.end()) return config->audioClip;
    Log::Warning("未找到AudioKey: {} 对应的音频配置", audioKey);
    return nullptr;
}

} // namespace holdout

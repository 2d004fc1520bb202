#pragma once

#include <span>
#include <vector>

#include "data/Enums.h"
#include "engine/audio/Audio.h"
#include "framework/Singleton.h"

namespace holdout {

/// Plays the music and the sound effects by key, and keeps the player's volumes and the vibration switch.
/// Volumes are 0..1 and are saved; the mute switches and the filter are not.
class AudioManager final : public Welk::Singleton<AudioManager> {
public:
    static constexpr std::string_view KEY_SFX_VOLUME = "SFX_VOLUME";
    static constexpr std::string_view KEY_MUSIC_VOLUME = "MUSIC_VOLUME";
    static constexpr std::string_view KEY_VIBRATE_ENABLE = "VIBRATE_ENABLE";

    /// From the beginning.
    void PlayMusic(AudioKey audioKey, bool loop = true);
    void PlayMusic(const AudioClip* clip, bool loop = true);
    void StopMusic() { musicSource->Stop(); }
    /// A volume above 0 also unmutes.
    void SetMusicVolume(float volume);
    float GetMusicVolume() const { return musicVolume; }
    void SetMusicMute(bool mute);
    bool GetMusicMute() const { return musicMute; }
    /// Muffles the music. `cutoff` is in hertz; 0 or less takes the usual one.
    void SetMusicLowPass(bool enable, float cutoff = -1);
    bool GetMusicLowPass() const { return musicLowPassFilter && musicLowPassFilter->Enabled(); }

    /// The players are taken in turn, so one effect too many cuts off the oldest.
    void PlaySFX(AudioKey audioKey, float volume = 1);
    void PlaySFX(const AudioClip* clip, float volume = 1);
    void StopAllSFX();
    /// A volume above 0 also unmutes.
    void SetSFXVolume(float volume);
    float GetSFXVolume() const { return sfxVolume; }
    void SetSFXMute(bool mute);
    bool GetSFXMute() const { return sfxMute; }

    /// Acts on the players and leaves the two switches as they are.
    void MuteAll(bool mute);

    void Vibrate() const;
    /// No supported device has a long pulse.
    void LongVibrate(int /*milliseconds*/) const {}
    void SetVibrateEnable(bool enable);
    bool GetVibrateEnable() const { return vibrateEnable; }

    /// Null, with a line in the log, for a key that is not configured.
    static const AudioClip* GetAudioClip(AudioKey audioKey);
    static bool HasAudioClip(AudioKey audioKey) { return GetAudioClip(audioKey) != nullptr; }

    const SoundPlayer& MusicSource() const { return *musicSource; }
    std::span<const Ref<SoundPlayer>> SfxSources() const { return sfxSources; }

    void OnCreate() override;

private:
    static constexpr int sfxSourceCount = 5;
    static constexpr float musicLowPassCutoffEnabled = 950;
    static constexpr float musicLowPassCutoffDisabled = LowPassFilter::kOpen;

    void Initialize();

    Ref<SoundPlayer> musicSource;
    std::vector<Ref<SoundPlayer>> sfxSources;
    float sfxVolume = 1;
    float musicVolume = 1;
    bool vibrateEnable = true;
    std::size_t sfxIndex = 0;
    bool musicMute = false, sfxMute = false;
    Ref<LowPassFilter> musicLowPassFilter;
    bool _initialized = false;
};

} // namespace holdout

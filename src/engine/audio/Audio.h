#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// A sound of `assets/audio`. Loaded once, shared, and held by plain pointer.
class AudioClip {
public:
    /// Null when there is no such file, silently, or when it is damaged or cut short, with an error line.
    static const AudioClip* Find(std::string_view name);

    const std::string& Name() const { return _name; }

private:
    explicit AudioClip(std::string_view name) : _name(name) {}

    std::string _name;
};

/// Plays one clip at a time, on a channel of its own. Without a sound device it keeps its state and is silent.
class SoundPlayer final : public Component {
public:
    ~SoundPlayer() override;

    /// From the beginning, cutting off what it was playing.
    void Play(const AudioClip* clip, bool loop = false);
    void Stop();
    /// What was started last and not stopped.
    const AudioClip* Clip() const { return _clip; }
    bool Loops() const { return _loop; }
    /// The device is playing its clip right now.
    bool Sounding() const;

    float Volume() const { return _volume; }
    /// 0..1
    void SetVolume(float volume);
    bool Muted() const { return _muted; }
    void SetMuted(bool muted);

    void OnDisable() override { Stop(); }

private:
    friend class LowPassFilter;
    static constexpr int kNoChannel = -1;

    void SetCutoff(float hertz);
    void ApplyVolume() const;

    const AudioClip* _clip = nullptr;
    int _channel = kNoChannel;
    float _volume = 1;
    float _cutoff = 0; ///< 0 while unfiltered
    bool _loop = false, _muted = false;
};

/// While enabled, muffles one player. The sound glides to a new cutoff within a fraction of a second.
class LowPassFilter final : public Component {
public:
    /// Hertz; lets everything audible through.
    static constexpr float kOpen = 22000;

    explicit LowPassFilter(SoundPlayer& player) : _player(player) {}

    float Cutoff() const { return _cutoff; }
    void SetCutoff(float hertz);

    void OnEnable() override { Apply(_cutoff); }
    void OnDisable() override { Apply(0); }

private:
    void Apply(float hertz) const;

    Ref<SoundPlayer> _player;
    float _cutoff = kOpen;
};

/// The sound device.
namespace Audio {

/// Starts decoding every clip in the background, so that none stalls a frame at its first use. Without a device, or
/// without this call, the game runs silently and decodes nothing.
void Open();
void Close();
/// While the application is out.
void SetSuspended(bool suspended);
/// One short pulse, on a device that can.
void Vibrate();

} // namespace Audio
} // namespace engine

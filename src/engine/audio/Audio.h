#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// A sound of `assets/audio`. Loaded once, shared, and held by plain pointer.
class AudioClip {
public:
    /// Null when there is no such file, silently, or when it is damaged, with an error line.
    static const AudioClip* Find(std::string_view name);

    const std::string& Name() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

/// Plays one clip at a time. Without a sound device it keeps its state and is silent.
class SoundPlayer final : public Component {
public:
    /// From the beginning, cutting off what it was playing.
    void Play(const AudioClip* clip, bool loop = false);
    void Stop();
    /// What was started last and not stopped.
    const AudioClip* Clip() const;

    float Volume() const;
    void SetVolume(float volume);
    bool Muted() const;
    void SetMuted(bool muted);
};

/// The sound device.
namespace Audio {

/// Without a device the game runs silently.
void Open();
void Close();
/// While the application is out.
void SetSuspended(bool suspended);
/// One short pulse, on a device that can.
void Vibrate();

} // namespace Audio
} // namespace engine

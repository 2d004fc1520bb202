#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The device's channels, for the audio components only. Everything here does nothing while no device is open.
namespace engine::Mixer {

/// A clip's path under the assets.
std::string FileOf(std::string_view clipName);

/// None when all are taken.
std::optional<int> AcquireChannel();
void ReleaseChannel(int channel);

/// `cutoff` as for `SetCutoff`.
void Play(int channel, std::string_view clipName, bool loop, float cutoff);
void Stop(int channel);
bool IsPlaying(int channel);
void SetVolume(int channel, float volume);
/// Hertz; 0 for no filter.
void SetCutoff(int channel, float hertz);

} // namespace engine::Mixer

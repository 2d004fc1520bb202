/*
 * Keeps each player's clip, volume and cutoff whether or not it holds a mixer channel, and passes
 * them on when it does.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"

namespace engine {

SoundPlayer::~SoundPlayer() {
    if (_channel != kNoChannel) Mixer::ReleaseChannel(_channel);
}

void SoundPlayer::Play(const AudioClip* clip, bool loop) {
    if (!clip) return Stop();
    _clip = clip;
    _loop = loop;
    // The channel is claimed at the first Play and kept until destruction. When all are taken the
    // clip is still recorded, and the next Play tries again.
    if (_channel == kNoChannel) _channel = Mixer::AcquireChannel().value_or(kNoChannel);
    if (_channel == kNoChannel) return;
    // A volume set before there was a channel has not reached the mixer yet.
    ApplyVolume();
    Mixer::Play(_channel, clip->Name(), loop, _cutoff);
}

void SoundPlayer::Stop() {
    _clip = nullptr;
    if (_channel != kNoChannel) Mixer::Stop(_channel);
}

bool SoundPlayer::Sounding() const { return _channel != kNoChannel && Mixer::IsPlaying(_channel); }

void SoundPlayer::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyVolume();
}

void SoundPlayer::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void SoundPlayer::SetCutoff(float hertz) {
    _cutoff = hertz;
    if (_channel != kNoChannel) Mixer::SetCutoff(_channel, hertz);
}

void SoundPlayer::ApplyVolume() const {
    if (_channel != kNoChannel) Mixer::SetVolume(_channel, _muted ? 0 : _volume);
}

void LowPassFilter::SetCutoff(float hertz) {
    _cutoff = hertz;
    // Otherwise the value is only stored, and OnEnable applies it.
    if (IsLive()) Apply(hertz);
}

void LowPassFilter::Apply(float hertz) const {
    if (_player) _player->SetCutoff(hertz);
}

} // namespace engine

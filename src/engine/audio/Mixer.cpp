/*
 * Plays clips on a fixed set of SDL_mixer channels and filters them on the audio thread. Opening
 * the device starts a worker that decodes the clips, and a sound played before it is done waits
 * for it to finish. A channel is acquired, played on and stopped any number of times, then
 * released. Channels can be acquired and their cutoffs stored without a device, while the playback
 * calls first check that one is open.
 */
#include "engine/audio/Mixer.h"

#include <atomic>
#include <future>
#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/audio/LowPass.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

constexpr int kChannelCount = 16;
constexpr int kAllChannels = -1;
constexpr int kBufferFrames = 1024;
constexpr float kPulseStrength = 0.6f;
constexpr Uint32 kPulseMilliseconds = 80;

struct Channel {
    bool taken = false;
    bool filtered = false; ///< The filter is hooked in; from then on it belongs to the audio thread.
    // Atomic because SetCutoff writes it while the audio thread reads it in FilterSamples.
    std::atomic<float> cutoff = 0;
    LowPass filter;
};

using Chunks = std::map<std::string, Mix_Chunk*, std::less<>>;

struct Device {
    bool open = false;
    std::array<Channel, kChannelCount> channels;
    std::shared_future<Chunks> chunks;
    SDL_Haptic* motor = nullptr;
    bool motorSought = false;
};

Device& TheDevice() { return Immortal<Device>(); }
Channel& ChannelAt(int index) { return TheDevice().channels.at(static_cast<std::size_t>(index)); }

/// Runs on a worker. The music takes long enough to be seen as a hitch, so it is all done behind the boot screen.
Chunks Decode(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    Chunks chunks;
    for (const std::string& name : names) {
        // SDL_mixer converts each clip to the format of the open device, so Open starts this only
        // after opening it. A clip that fails is left out of the map, and Play finds nothing to
        // start for it.
        if (Mix_Chunk* chunk = Mix_LoadWAV((folder / Mixer::FileOf(name)).c_str())) {
            chunks[name] = chunk;
        } else {
            Log::Error("{} cannot be decoded: {}", Mixer::FileOf(name), Mix_GetError());
        }
    }
    return chunks;
}

void FilterSamples(int /*index*/, void* stream, int bytes, void* context) {
    auto& channel = *static_cast<Channel*>(context);
    // A block of 4096 bytes holds 2048 samples, 1024 for each side.
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    channel.filter.Process({static_cast<std::int16_t*>(stream), count}, channel.cutoff);
}

SDL_Haptic* OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() == 0) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

} // namespace

void Audio::Open() {
    Device& device = TheDevice();
    if (device.open) return;
    // No changes of format are allowed: the filter works on exactly these samples.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(LowPass::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        Log::Info("No sound device, playing silently: {}", SDL_GetError());
        return;
    }
    device.open = true;
    Mix_AllocateChannels(kChannelCount);
    std::vector<std::string> names = Assets::List("audio", ".ogg");
    // Find keeps its clips in a map without a lock, so the check is made here and not on the
    // worker.
    std::erase_if(names, [](const std::string& name) { return !AudioClip::Find(name); });
    device.chunks = std::async(std::launch::async, Decode, Assets::Folder(), std::move(names));
}

void Audio::Close() {
    Device& device = TheDevice();
    if (!device.open) return;
    device.open = false;
    // The get waits for the worker, so no clip is still being decoded when the device closes.
    for (const auto& [name, chunk] : device.chunks.get()) Mix_FreeChunk(chunk);
    device.chunks = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetSuspended(bool suspended) {
    if (TheDevice().open) (suspended ? Mix_Pause : Mix_Resume)(kAllChannels);
}

void Audio::Vibrate() {
    Device& device = TheDevice();
    if (!device.open) return;
    // The search runs once; if it finds no motor, the null stays and later calls do nothing.
    if (!std::exchange(device.motorSought, true)) device.motor = OpenMotor();
    if (device.motor) SDL_HapticRumblePlay(device.motor, kPulseStrength, kPulseMilliseconds);
}

std::string Mixer::FileOf(std::string_view clipName) { return fmt::format("audio/{}.ogg", clipName); }

std::optional<int> Mixer::AcquireChannel() {
    for (int index = 0; index < kChannelCount; ++index) {
        // The exchange claims a free channel as it tests it, and leaves a taken one taken.
        if (!std::exchange(ChannelAt(index).taken, true)) return index;
    }
    return std::nullopt;
}

void Mixer::ReleaseChannel(int channel) {
    Stop(channel);
    ChannelAt(channel).taken = false;
}

void Mixer::Play(int channel, std::string_view clipName, bool loop, float cutoff) {
    if (!TheDevice().open) return;
    Stop(channel);
    const Chunks& chunks = TheDevice().chunks.get();
    const auto chunk = chunks.find(clipName);
    if (chunk == chunks.end()) return;
    // Set before the sound starts, so that its first samples already pass through the filter.
    SetCutoff(channel, cutoff);
    Mix_PlayChannel(channel, chunk->second, loop ? -1 : 0);
}

void Mixer::Stop(int channel) {
    if (!TheDevice().open) return;
    Mix_HaltChannel(channel);
    // Once this returns, the audio thread no longer runs the filter, so SetCutoff may reset it for
    // the next sound.
    Mix_UnregisterAllEffects(channel);
    ChannelAt(channel).filtered = false;
}

bool Mixer::IsPlaying(int channel) { return TheDevice().open && Mix_Playing(channel) != 0; }

void Mixer::SetVolume(int channel, float volume) {
    // A volume of 0.5 becomes 64 of SDL_mixer's 128 steps.
    if (TheDevice().open) Mix_Volume(channel, RoundToInt(volume * MIX_MAX_VOLUME));
}

void Mixer::SetCutoff(int channel, float hertz) {
    Channel& state = ChannelAt(channel);
    state.cutoff = hertz;
    // Zero leaves a hooked filter in place: it reads the stored cutoff with its next block and
    // glides open instead of dropping out at once.
    if (!TheDevice().open || hertz <= 0 || state.filtered) return;
    state.filter = {};
    state.filtered = Mix_RegisterEffect(channel, FilterSamples, nullptr, &state) != 0;
}

} // namespace engine

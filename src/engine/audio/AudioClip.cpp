#include <map>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

/// True when the bytes are whole Ogg pages, the last of which ends the stream.
bool IsCompleteOgg(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = 27, kFlagsAt = 5, kSegmentCountAt = 26;
    constexpr int kEndOfStream = 4;

    bool ended = false;
    while (!bytes.empty()) {
        if (bytes.size() < kHeaderSize || !bytes.starts_with("OggS")) return false;
        const std::size_t segments = static_cast<unsigned char>(bytes[kSegmentCountAt]);
        std::size_t pageSize = kHeaderSize + segments;
        for (const char length : bytes.substr(kHeaderSize, segments)) pageSize += static_cast<unsigned char>(length);
        if (pageSize > bytes.size()) return false;
        ended = (bytes[kFlagsAt] & kEndOfStream) != 0;
        bytes.remove_prefix(pageSize);
    }
    return ended;
}

} // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
    // A damaged file stays in here as null, so that it is reported once.
    auto& clips = Immortal<std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>>();
    if (const auto known = clips.find(name); known != clips.end()) return known->second.get();

    const std::string file = Mixer::FileOf(name);
    const auto bytes = Assets::Read(file);
    if (!bytes) return nullptr;
    auto& clip = clips[std::string(name)];
    if (IsCompleteOgg(*bytes)) {
        clip.reset(new AudioClip(name));
    } else {
        Log::Error("{} is damaged or cut short", file);
    }
    return clip.get();
}

} // namespace engine

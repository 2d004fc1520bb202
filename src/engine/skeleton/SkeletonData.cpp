/*
 * Looks up figures by name, reading each file on first use and keeping the result for good, then
 * finds animations and bones within a figure by linear search.
 */
#include "engine/skeleton/SkeletonData.h"

#include <map>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonFile.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

using Cache = std::map<std::string, std::optional<SkeletonData>, std::less<>>;

} // namespace

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animation) const {
    const auto found = std::ranges::find(animations, animation, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::optional<Vec2> SkeletonData::JointPosition(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    if (found == bones.end()) return std::nullopt;
    // Joints are stored in pixels: 150 at 100 pixels per unit is 1.5.
    return found->joint / pixelsPerUnit;
}

Rect SkeletonData::AreaOf(const Sprite& sprite) {
    // A sprite 64 wide with its pivot at 0.25 spans -16 to 48.
    return {-sprite.pivot * sprite.Size(), (1.f - sprite.pivot) * sprite.Size()};
}

const SkeletonData* SkeletonData::Find(std::string_view name) {
    auto& cache = Immortal<Cache>();
    auto entry = cache.find(name);
    // A failed read is cached too, as an empty optional, so a missing file is tried only once. Map
    // elements do not move, so returned pointers survive later loads.
    if (entry == cache.end()) entry = cache.emplace(name, ReadSkeletonFile(name)).first;
    return entry->second ? &*entry->second : nullptr;
}

const SkeletonData* SkeletonData::Get(std::string_view name) {
    const SkeletonData* data = Find(name);
    // Logged on every call, though the file is not read again.
    if (!data) Log::Error("骨骼未找到: skeletons/{}.json", name);
    return data;
}

std::vector<std::string> SkeletonData::Names() { return Assets::List("skeletons", ".json"); }

} // namespace engine

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

struct Sprite;

/// The bones, slots and animations of one figure (docs/art.md), in pixels with y upwards and the figure's origin at
/// zero. Loaded once, shared, and held by plain pointer.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1; ///< Always an earlier bone.
        Vec2 joint{0};
        Color color;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        const Sprite* sprite = nullptr;
        Affine placement; ///< Of the sprite's pivot, at rest.
    };
    enum class Channel { Move, Rotate, Scale, Alpha, Tint, Picture };
    struct Key {
        float time = 0;
        std::array<float, 3> value{};
        const Sprite* sprite = nullptr;
        Ease ease = Ease::InOutSine;
    };
    struct Timeline {
        Channel channel = Channel::Move;
        int target = 0; ///< A slot for `Picture`, otherwise a bone.
        std::vector<Key> keys;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
    };

    std::string name;
    float pixelsPerUnit = 100;
    float mix = 0.08f;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
    Rect bounds; ///< Of the rest pose, hidden slots included.

    const Animation* FindAnimation(std::string_view animation) const;
    /// Where a bone is at rest, in world units from the origin.
    std::optional<Vec2> JointPosition(std::string_view bone) const;

    /// The pixels that a sprite covers around its pivot.
    static Rect AreaOf(const Sprite& sprite);

    /// Null when there is no such file, silently, or when it is malformed, with an error line.
    static const SkeletonData* Find(std::string_view name);
    /// The same, but a missing file is an error line too.
    static const SkeletonData* Get(std::string_view name);
    static std::vector<std::string> Names();
};

} // namespace engine

/*
 * Computes a skeleton's pose for the current moment and draws it. Evaluate starts from the rest
 * pose and lets each timeline overwrite its own channel, BlendFrom mixes in the pose held from the
 * animation before, and DrawPose turns the result into one matrix per bone and paints the slots in
 * data order.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/core/Immortal.h"
#include "engine/render/Silhouette.h"

namespace engine {
namespace {

using Channel = SkeletonData::Channel;

struct BonePose {
    Vec2 move{0}, scale{1};
    float rotation = 0;
    Color color;
};

struct Pose {
    std::vector<BonePose> bones;
    std::vector<const Sprite*> sprites;
};

/// Shared by all skeletons: a pose is needed only while it is drawn.
struct Scratch {
    Pose pose, previous;
    std::vector<Affine> matrices;
};

/// The key in force at `time`, with its numbers eased towards the next one.
SkeletonData::Key Sample(const std::vector<SkeletonData::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonData::Key::time);
    // Before the first key its values hold; after the last key, that one's.
    if (next == keys.begin()) return keys.front();
    SkeletonData::Key key = next[-1];
    if (next == keys.end()) return key;
    // The ease belongs to the key being approached. The search gives key.time <= time <
    // next->time, so the divisor is never 0. With keys at seconds 1 and 3, second 2 is 0.5 before
    // easing.
    const float t = Eased(next->ease, (time - key.time) / (next->time - key.time));
    for (std::size_t i = 0; i < key.value.size(); ++i) key.value[i] = Lerp(key.value[i], next->value[i], t);
    return key;
}

void Apply(const SkeletonData::Timeline& timeline, float time, Pose& pose) {
    const auto key = Sample(timeline.keys, time);
    const auto target = static_cast<std::size_t>(timeline.target);
    const auto [x, y, z] = key.value;
    switch (timeline.channel) {
    case Channel::Move: pose.bones[target].move = {x, y}; break;
    case Channel::Rotate: pose.bones[target].rotation = x; break;
    case Channel::Scale: pose.bones[target].scale = {x, y}; break;
    // Alpha is clamped but tint is not, since a tint above 1 drives the wash in DrawPart.
    case Channel::Alpha: pose.bones[target].color.a = Clamp01(x); break;
    case Channel::Tint: pose.bones[target].color = {x, y, z, pose.bones[target].color.a}; break;
    case Channel::Picture: pose.sprites[target] = key.sprite; break;
    }
}

void Evaluate(const SkeletonData& data, const SkeletonData::Animation* animation, float time, Pose& pose) {
    pose.bones.clear();
    pose.sprites.clear();
    for (const auto& bone : data.bones) pose.bones.push_back({.color = bone.color});
    for (const auto& slot : data.slots) pose.sprites.push_back(slot.sprite);
    if (!animation) return;
    for (const auto& timeline : animation->timelines) Apply(timeline, time, pose);
}

// Colours are not blended: what an animation shows or hides, such as a muzzle flash, must switch at once.
void BlendFrom(const Pose& previous, float weight, Pose& pose) {
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        const BonePose& from = previous.bones[i];
        BonePose& bone = pose.bones[i];
        // A bone that was invisible takes its new pose at once, rather than sliding in from a
        // place nobody saw.
        if (from.color.a <= 0) continue;
        bone.move = Lerp(from.move, bone.move, weight);
        bone.scale = Lerp(from.scale, bone.scale, weight);
        // Turns the short way: from 350 to 10 degrees the remainder of -340 is 20, and at weight
        // 0.25 the result is 10 - 20 * 0.75 = -5, which is 355.
        bone.rotation -= std::remainder(bone.rotation - from.rotation, 360.f) * (1 - weight);
    }
}

/// What a tint has beyond white is washed over the part.
void DrawPart(Painter& painter, const Affine& matrix, const Sprite& sprite, Color tint) {
    const Rect area = SkeletonData::AreaOf(sprite);
    painter.DrawSprite(matrix, sprite, area, tint);
    // The least channel decides: a tint of 1.5, 1.25, 2 gives a wash of 0.25.
    const float wash = Clamp01(std::min({tint.r, tint.g, tint.b}) - 1);
    if (wash > 0) DrawSilhouette(painter, matrix, sprite, area, kWhite.WithAlpha(wash * tint.a));
}

} // namespace

void SkeletonPlayer::DrawPose(Painter& painter, const Affine& matrix, Color color) const {
    if (!_data) return;
    auto& [pose, previous, matrices] = Immortal<Scratch>();
    Evaluate(*_data, _current ? _current->animation : nullptr, _current ? _current->PoseTime() : 0, pose);
    // A mix of 0 fails this test, so the division below is never by 0.
    if (_previous && _current && _mixed < _current->mix) {
        Evaluate(*_data, _previous, _previousTime, previous);
        BlendFrom(previous, _mixed / _current->mix, pose);
    }

    // Each matrix takes a point of the rest pose to where its bone has carried it.
    const Affine root = flipX ? matrix * Affine::From(Vec2(0), 0, {-1, 1}) : matrix;
    matrices.clear();
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        const auto& rest = _data->bones[i];
        BonePose& bone = pose.bones[i];
        Affine local = Affine::From(rest.joint + bone.move, bone.rotation, bone.scale);
        // Makes the bone turn and scale about its joint. For a joint at 10, 0 and half a turn, the
        // vector is -10, 0 and the origin 20, 0, which puts the joint back at 10, 0.
        local.origin -= local.Vector(rest.joint);
        const auto parent = static_cast<std::size_t>(rest.parent);
        // Parents stand earlier in the list, so their matrix and their colour are already combined
        // with those above them.
        matrices.push_back((rest.parent < 0 ? root : matrices[parent]) * local);
        bone.color = bone.color * (rest.parent < 0 ? color : pose.bones[parent].color);
    }

    for (std::size_t i = 0; i < pose.sprites.size(); ++i) {
        const auto& slot = _data->slots[i];
        const auto bone = static_cast<std::size_t>(slot.bone);
        const Sprite* sprite = pose.sprites[i];
        if (!sprite || pose.bones[bone].color.a <= 0) continue;
        DrawPart(painter, matrices[bone] * slot.placement, *sprite, pose.bones[bone].color);
    }
}

} // namespace engine

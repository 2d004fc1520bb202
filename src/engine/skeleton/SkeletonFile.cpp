/*
 * Turns a JSON description of a skeleton into SkeletonData, or into a logged error. The file is
 * first laid over the bases it names, then one Reader walks the merged result. Bones are stored
 * before slots and slots before animations, because later entries refer to earlier ones by index.
 * Problems are thrown, and the entry the Reader last noted tells the log where.
 */
#include "engine/skeleton/SkeletonFile.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Channel = SkeletonData::Channel;

// Limits both chains of bases and chains of bone parents; a loop in either would otherwise recurse
// without end.
constexpr int kDeepestNesting = 32;

std::string FileOf(std::string_view name) { return fmt::format("skeletons/{}.json", name); }

void Require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

template <class T>
T Require(std::optional<T> value, const std::string& problem) {
    Require(value.has_value(), problem);
    return std::move(value).value();
}

template <class List>
std::optional<int> IndexOf(const List& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &List::value_type::name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

// The base is read first and this file is patched over it. Objects merge key by key, a null
// removes the base's key, and an array replaces the base's whole, so a file with its own `slots`
// repeats those it keeps.
Json ParseWithBases(const std::string& text, int depth) {
    Json json = Json::parse(text);
    if (!json.contains("base")) return json;
    const std::string base = FileOf(json["base"].get<std::string>());
    Require(depth < kDeepestNesting, "base 循环引用");
    Json merged = ParseWithBases(Require(Assets::Read(base), "找不到 " + base), depth + 1);
    merged.merge_patch(json);
    return merged;
}

Color ColorOf(const Json& text) { return Require(Color::Parse(text.get<std::string>()), "颜色无效 " + text.dump()); }

Channel ChannelOf(std::string_view name) {
    constexpr std::array kNames{"move", "rotate", "scale", "alpha", "color", "sprite"};
    const auto* const found = std::ranges::find(kNames, name);
    Require(found != kNames.end(), "通道未知");
    // The position in kNames becomes the enum value, so the names must stay in the order of
    // Channel's enumerators.
    return static_cast<Channel>(found - kNames.begin());
}

/// Turns the drawing's coordinates (y down, clockwise) into the skeleton's.
class Reader {
public:
    explicit Reader(std::string_view name) { _data.name = name; }

    /// The entry being read, for the error line.
    const std::string& Entry() const { return _entry; }

    SkeletonData Read(Json json) {
        _art = json.value("art", "");
        _origin = Pair(json.value("origin", Json{0, 0}));
        _data.pixelsPerUnit = json.value("pixelsPerUnit", _data.pixelsPerUnit);
        _data.mix = json.value("mix", _data.mix);
        Require(_data.pixelsPerUnit > 0, "pixelsPerUnit 必须大于 0");

        _data.bones.push_back({.name = "root"});
        _declaredBones = json.value("bones", Json::object());
        Json& slots = json.at("slots");
        // Slots are declared before any bone is resolved, since a bone may hang from one that only
        // a slot brings in.
        for (Json& slot : slots) DeclareSlot(slot);
        for (const auto& bone : _declaredBones.items()) BoneIndex(bone.key(), 0);
        for (const Json& slot : slots) ReadSlot(slot);
        const Json animations = json.value("animations", Json::object());
        for (const auto& animation : animations.items()) ReadAnimation(animation.key(), animation.value());
        return std::move(_data);
    }

private:
    static Vec2 Pair(const Json& json) { return {json.at(0).get<float>(), json.at(1).get<float>()}; }
    // With the origin at 10, 20 the drawn point 15, 50 becomes 5, -30.
    Vec2 Point(const Json& json) const { return (Pair(json) - _origin) * Vec2(1, -1); }

    const Sprite* SpriteOf(const Json& json) const {
        if (json.is_null()) return nullptr;
        const auto part = json.get<std::string>();
        // With `hero` as the art, `arm` means `hero/arm`, while `/shared/arm` means `shared/arm`.
        const std::string name = part.starts_with('/') ? part.substr(1) : _art + "/" + part;
        const Sprite* sprite = Sprite::Find(name);
        Require(sprite != nullptr, "找不到图片 " + name);
        return sprite;
    }

    /// Spells out the short forms, and gives the slot a bone of its own name if there is none.
    void DeclareSlot(Json& slot) {
        _entry = "slots " + slot.dump();
        if (slot.is_string()) {
            const auto text = slot.get<std::string>();
            // `arm@body` becomes a slot named `arm` on the bone `body`.
            const auto mark = text.find('@');
            slot = Json::object({{"name", text.substr(0, mark)}});
            if (mark != std::string::npos) slot["bone"] = text.substr(mark + 1);
        }
        if (!slot.contains("at")) slot["at"] = {0, 0};
        const auto name = slot.at("name").get<std::string>();
        if (!_declaredBones.contains(name)) {
            _declaredBones[name] = {slot["at"].at(0), slot["at"].at(1), slot.value("bone", "root")};
        }
    }

    /// Adds the bone, after its parents, unless it is there already.
    int BoneIndex(const std::string& name, int depth) {
        if (const auto index = IndexOf(_data.bones, name)) return *index;
        _entry = "bones." + name;
        // Checked before the lookup, because `[]` would insert a missing name while Read may still
        // be looping over the declared bones.
        Require(_declaredBones.contains(name) && depth < kDeepestNesting, "骨骼不存在或循环引用");
        const Json& bone = _declaredBones[name];
        const Vec2 joint = Point(bone);
        // The parent is stored before the child, so its index is always lower. DrawPose relies on
        // this to compute the matrices in one pass.
        const int parent = BoneIndex(bone.size() > 2 ? bone[2].get<std::string>() : "root", depth + 1);
        _data.bones.push_back({.name = name, .parent = parent, .joint = joint});
        return static_cast<int>(_data.bones.size()) - 1;
    }

    void ReadSlot(const Json& json) {
        SkeletonData::Slot slot{.name = json["name"].get<std::string>()};
        _entry = "slots." + slot.name;
        Require(!IndexOf(_data.slots, slot.name), "名字重复");
        slot.bone = BoneIndex(slot.name, 0);
        // A slot without `sprite` shows the picture of its own name; an explicit null leaves it
        // empty until an animation gives it one.
        slot.sprite = SpriteOf(json.value("sprite", json["name"]));
        const Json scale = json.value("scale", Json(1));
        // `at` is a point of the whole drawing, not an offset from the bone, and the rotation is
        // negated because the drawing turns clockwise.
        slot.placement = Affine::From(Point(json["at"]), -json.value("rotate", 0.f),
                                      scale.is_array() ? Pair(scale) : Vec2(scale.get<float>()));
        // Colour and alpha go to the bone, where the alpha and color timelines work and from where
        // the bones below inherit them.
        _data.bones[static_cast<std::size_t>(slot.bone)].color =
            ColorOf(json.value("color", Json("#ffffff"))).WithAlpha(json.value("alpha", 1.f));
        if (slot.sprite) {
            const Rect area = slot.placement.Bounds(SkeletonData::AreaOf(*slot.sprite));
            _data.bounds = _data.bounds.Including(area.min).Including(area.max);
        }
        _data.slots.push_back(std::move(slot));
    }

    void ReadAnimation(const std::string& name, const Json& json) {
        _entry = "animations." + name;
        SkeletonData::Animation animation{.name = name, .duration = json.at("duration").get<float>()};
        Require(animation.duration > 0, "duration 必须大于 0");
        for (const auto& timeline : json.items()) {
            if (timeline.key() == "duration") continue;
            _entry = "animations." + name + "." + timeline.key();
            animation.timelines.push_back(ReadTimeline(timeline.key(), timeline.value()));
        }
        _data.animations.push_back(std::move(animation));
    }

    SkeletonData::Timeline ReadTimeline(const std::string& name, const Json& keys) const {
        // The last dot divides target from channel, so `arm.left.move` moves the bone `arm.left`.
        const auto dot = name.rfind('.');
        const std::string target = name.substr(0, dot);
        SkeletonData::Timeline timeline{.channel = ChannelOf(name.substr(dot + 1))};
        timeline.target =
            Require(timeline.channel == Channel::Picture ? IndexOf(_data.slots, target) : IndexOf(_data.bones, target),
                    "骨骼或插槽不存在");
        for (const Json& key : keys) timeline.keys.push_back(ReadKey(timeline.channel, key));
        // Sample needs at least one key and searches them by time. Equal times are allowed and
        // make a jump.
        Require(!timeline.keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &SkeletonData::Key::time),
                "关键帧为空或顺序错误");
        return timeline;
    }

    SkeletonData::Key ReadKey(Channel channel, const Json& json) const {
        const auto number = [&](std::size_t i) { return json.at(i).get<float>(); };
        SkeletonData::Key key{.time = number(0)};
        // With only two entries the last is the value, such as a colour or a sprite name, and not
        // an ease.
        const bool namesEase = json.size() > 2 && json.back().is_string();
        if (namesEase) key.ease = Require(ParseEase(json.back().get<std::string>()), "缓动未知 " + json.back().dump());
        switch (channel) {
        case Channel::Move: key.value = {number(1), -number(2)}; break;
        case Channel::Rotate: key.value = {-number(1)}; break;
        // One number scales both axes: with three entries ending in an ease, y reads index 3 - 2 =
        // 1, the same as x. Three entries without an ease give y index 2.
        case Channel::Scale: key.value = {number(1), number(json.size() - (namesEase ? 2 : 1))}; break;
        case Channel::Alpha: key.value = {number(1)}; break;
        case Channel::Picture: key.sprite = SpriteOf(json.at(1)); break;
        case Channel::Tint: {
            const Color color = ColorOf(json.at(1));
            // A gain above 1 can lift the colour beyond white, which DrawPart shows as a white
            // wash. The colour's own alpha is dropped.
            const float gain = json.size() > (namesEase ? 3 : 2) ? number(2) : 1;
            key.value = {color.r * gain, color.g * gain, color.b * gain};
            break;
        }
        }
        return key;
    }

    SkeletonData _data;
    std::string _art, _entry;
    Vec2 _origin{0};
    Json _declaredBones;
};

} // namespace

std::optional<SkeletonData> ReadSkeletonFile(std::string_view name) {
    const auto text = Assets::Read(FileOf(name));
    if (!text) return std::nullopt;
    // Made outside the try block so that the handler can read its entry, which is still empty
    // while bases are merged.
    Reader reader(name);
    try {
        return reader.Read(ParseWithBases(*text, 0));
    } catch (const std::exception& problem) {
        Log::Error("{}: {}: {}", FileOf(name), reader.Entry(), problem.what());
        return std::nullopt;
    }
}

} // namespace engine

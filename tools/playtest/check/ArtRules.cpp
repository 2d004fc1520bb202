/*
 * Reports art that would fail on screen: skeletons that do not load or lack an expected animation,
 * pictures with identical text, and characters in the config tables for which the font has no
 * glyph. CheckArt runs the three checks in turn; they share only the list of problems, to which
 * they append. The expected animations come from a table that pairs a pattern of skeleton names
 * with animation names.
 */
#include "playtest/check/ArtRules.h"

#include <map>
#include <regex>
#include <set>

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Assets.h"
#include "framework/Engine.h"

namespace holdout {
namespace {

using Problems = std::vector<std::string>;

struct Repertoire {
    const char* skeletons; ///< A regular expression, which must match at least one.
    std::vector<const char*> animations;
};

// The names are compared as written, odd spellings included, so an entry must change together with
// its skeleton file. A pattern has to match the whole name, and [^/]+ stands for one path step:
// zombies/a is covered, zombies/a/b is not.
const Repertoire kRepertoires[] = {
    {"character/front", {"idle", "walking"}},
    {"character/back", {"idle", "walking"}},
    {"character/side", {"idle", "walking"}},
    {"character/portrait", {"idle"}},
    {"ui/sparkle", {"idle"}},
    {"ui/red_dot", {"idle"}},
    {"zombies/[^/]+", {"Born", "Move", "Attack", "Hurt"}},
    {"guns/[^/]+", {"idle", "roading", "shotfire"}},
    {"towers/[^/]+", {"lv1", "lv2", "lv3", "lv1-anima", "lv2-anima", "lv3-anima"}},
    {"effects/spawn", {"born1", "born2", "born3", "born4", "born5"}},
    {"effects/death", {"death1", "death2", "death3", "death4", "death5"}},
    {"effects/hit_zombie", {"HZVFX1", "HZVFX2", "HZVFX3"}},
    {"effects/hit_wall", {"HZVFX1", "HZVFX2", "HZVFX3"}},
    {"effects/footstep", {"PVFX1", "PVFX2", "PVFX3", "PVFX4"}},
    {"effects/poison", {"thorw", "explore"}},
    {"dioramas/level\\d+", {"Move"}},
    {"ui/reward_frame", {"Zhankai", "xingxing"}},
    {"ui/victory", {"chushi", "xunhuan"}},
    {"ui/defeat", {"kaishi", "Xunhuan"}},
    {"shop/box_normal", {"lande", "hongde"}},
    {"shop/sold_out", {"sell"}},
};

// Tries to load every listed skeleton first, so that one covered by no pattern is still tested. A
// pattern that matches no name is a problem too, or a deleted skeleton would go unnoticed.
void CheckSkeletons(Problems& problems) {
    const auto names = SkeletonData::Names();
    for (const std::string& name : names) {
        if (!SkeletonData::Find(name)) problems.push_back(fmt::format("skeletons/{}.json: does not load", name));
    }
    for (const auto& [skeletons, animations] : kRepertoires) {
        const std::regex pattern(skeletons);
        bool matched = false;
        for (const std::string& name : names) {
            if (!std::regex_match(name, pattern)) continue;
            matched = true;
            const SkeletonData* data = SkeletonData::Find(name);
            for (const char* animation : animations) {
                // A skeleton without data was already reported by the first loop, so its
                // animations are not listed as well.
                if (!data || data->FindAnimation(animation)) continue;
                problems.push_back(fmt::format("skeletons/{}.json: animations.{}: missing", name, animation));
            }
        }
        if (!matched) problems.push_back(fmt::format("skeletons/{}.json: missing", skeletons));
    }
}

// The full text of a picture is the key, so only exact copies collide. The first name keeps the
// entry: of three equal pictures, the second and the third are both reported against the first.
void CheckPicturesDiffer(Problems& problems) {
    std::map<std::string, std::string> nameByContent;
    for (const std::string& name : Assets::List("art", ".svg")) {
        const auto [first, isNew] = nameByContent.emplace(Assets::Read("art/" + name + ".svg").value_or(""), name);
        if (!isNew) problems.push_back(fmt::format("art/{}.svg: a copy of art/{}.svg", name, first->second));
    }
}

void CheckCharacters(Problems& problems) {
    std::vector<char32_t> characters;
    for (const std::string& name : Assets::List("config", ".json")) {
        DecodeUtf8(Assets::Read("config/" + name + ".json").value_or(""), characters);
        // The set makes a character count once per file, however often it occurs there.
        for (const char32_t character : std::set(characters.begin(), characters.end())) {
            // Control characters, such as the line breaks between JSON fields, need no glyph.
            if (character < U' ' || Font::HasGlyph(character)) continue;
            problems.push_back(
                fmt::format("config/{}.json: the font lacks U+{:04X}", name, static_cast<unsigned>(character)));
        }
    }
}

} // namespace

void CheckArt(Problems& problems) {
    CheckSkeletons(problems);
    CheckPicturesDiffer(problems);
    CheckCharacters(problems);
}

} // namespace holdout

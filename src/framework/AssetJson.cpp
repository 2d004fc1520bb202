/*
 * Reads JSON assets through AssetNode, a view of one value that knows its place in the file. The
 * typed getters check the value and throw by way of Fail, so the first malformed value ends the
 * reading of its file, and ReadAssetFile turns the exception into a logged line and false. A
 * resource name that is not found does not throw: it gives null and is noted. Both kinds of
 * finding gather in lists that last across files.
 */
#include "framework/AssetJson.h"

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Assets.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace holdout {
namespace {

using Json = nlohmann::ordered_json;

// Its message already begins with the file name, which a Json::exception lacks, so the two are
// caught separately.
struct AssetError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Findings {
    std::vector<std::string> malformed;
    std::vector<std::string> unresolved;
};

void Remember(std::vector<std::string>& lines, std::string line) {
    // Reading the same file twice adds no second line.
    if (std::ranges::find(lines, line) == lines.end()) lines.push_back(std::move(line));
}

void ReportMalformed(std::string line) {
    // Logged on every occurrence, though remembered once, and before the text is moved away.
    Log::Error("{}", line);
    Remember(Immortal<Findings>().malformed, std::move(line));
}

template <class Number>
bool FitsIn(const Json& number) {
    // Compares as double, before any narrowing. The range is symmetric, so for int the lowest
    // value, -2147483648, is refused.
    return std::abs(number.get<double>()) <= static_cast<double>(std::numeric_limits<Number>::max());
}

template <class Resource>
const Resource* FindResource(const AssetNode& node, std::string_view kind) {
    // A JSON null asks for no resource and is not reported, though the caller gets the same null
    // pointer as for an unknown name.
    if (node.IsNull()) return nullptr;
    const Resource* resource = Resource::Find(node.AsString());
    if (!resource) {
        Remember(Immortal<Findings>().unresolved, fmt::format("{}: no {} \"{}\"", node.Where(), kind, node.AsString()));
    }
    return resource;
}

template <class Pair>
void ReadPair(const AssetNode& node, Pair& out) {
    // Checked first, so that a list of three fails instead of losing its last entry.
    if (node.Size() != 2) node.Fail("expected [x, y]");
    ReadAsset(node.At(0), out.x);
    ReadAsset(node.At(1), out.y);
}

} // namespace

bool AssetNode::IsNull() const { return _value.is_null(); }

bool AssetNode::AsBool() const {
    if (!_value.is_boolean()) Fail("expected true or false");
    return _value.get<bool>();
}

int AssetNode::AsInt() const {
    // Goes by how the number is written: 3 passes, 3.0 does not.
    if (!_value.is_number_integer()) Fail("expected a whole number");
    if (!FitsIn<int>(_value)) Fail("the number is too large");
    return _value.get<int>();
}

float AssetNode::AsFloat() const {
    // Whole numbers pass too.
    if (!_value.is_number()) Fail("expected a number");
    if (!FitsIn<float>(_value)) Fail("the number is too large");
    return _value.get<float>();
}

const std::string& AssetNode::AsString() const {
    if (!_value.is_string()) Fail("expected a text");
    // Refers into the parsed document, so it must be copied to outlast the read.
    return _value.get_ref<const std::string&>();
}

std::size_t AssetNode::Size() const {
    if (!_value.is_array()) Fail("expected a list");
    return _value.size();
}

AssetNode AssetNode::At(std::size_t index) const {
    // Size also refuses anything but a list. Index 2 in a list of two reports "expected at least 3
    // entries".
    if (index >= Size()) Fail(fmt::format("expected at least {} entries", index + 1));
    return {_value[index], *this, {}, index};
}

const Json& AssetNode::Object() const {
    if (!_value.is_object()) Fail("expected an object");
    return _value;
}

bool AssetNode::Has(std::string_view field) const { return Object().contains(std::string(field)); }

AssetNode AssetNode::Field(std::string_view field) const {
    const auto entry = Object().find(std::string(field));
    // Throws for an absent field, so the iterator is not dereferenced at the end.
    Require(entry != _value.end(), field, "missing");
    return {*entry, *this, entry.key(), 0};
}

void AssetNode::ForEachField(const std::function<void(std::string_view, const AssetNode&)>& visit) const {
    // Object returns `_value` itself once its type is checked, so both iterators belong to one
    // container. Fields come in file order, which ordered_json keeps.
    for (auto entry = Object().begin(); entry != _value.end(); ++entry) {
        visit(entry.key(), {*entry, *this, entry.key(), 0});
    }
}

std::string AssetNode::Where() const {
    // The root's name is the file. From there the path grows by recursion, with ": " after the
    // file and "." between fields, as in "items.json: list[2].size".
    if (!_parent) return std::string(_name);
    const bool atTop = !_parent->_parent;
    if (_parent->_value.is_array()) return fmt::format("{}{}[{}]", _parent->Where(), atTop ? ": " : "", _index);
    return fmt::format("{}{}{}", _parent->Where(), atTop ? ": " : ".", _name);
}

void AssetNode::Fail(std::string_view reason) const { throw AssetError(fmt::format("{}: {}", Where(), reason)); }

void AssetNode::Require(bool condition, std::string_view field, std::string_view reason) const {
    // Builds a node for the field just to get its path, with this node's own value, since the
    // field itself may be absent.
    if (!condition) AssetNode(_value, *this, field, 0).Fail(reason);
}

bool ReadAssetFile(const std::string& file, const std::function<void(const AssetNode&)>& read) {
    const auto text = Assets::Read(file);
    // A file that cannot be read gives false without an entry among the malformed ones.
    if (!text) return false;
    try {
        // The document lives only in this block, so `read` must not keep references into it.
        // Whatever `read` has stored before a failure stays stored.
        const Json root = Json::parse(*text);
        read(AssetNode(root, file));
        return true;
    } catch (const Json::exception& error) {
        ReportMalformed(fmt::format("{}: {}", file, error.what()));
    } catch (const AssetError& error) {
        ReportMalformed(error.what());
    }
    return false;
}

// Refers to the live list, which grows as further files are read.
const std::vector<std::string>& MalformedAssets() { return Immortal<Findings>().malformed; }
const std::vector<std::string>& UnresolvedResources() { return Immortal<Findings>().unresolved; }

void ReadAsset(const AssetNode& node, Color& out) {
    const auto color = Color::Parse(node.AsString());
    // Thrown before the assignment, so `out` keeps its old colour.
    if (!color) node.Fail("expected a colour like \"#rrggbb\"");
    out = *color;
}

void ReadAsset(const AssetNode& node, Vec2& out) { ReadPair(node, out); }
void ReadAsset(const AssetNode& node, Vec2i& out) { ReadPair(node, out); }
void ReadAsset(const AssetNode& node, const Sprite*& out) { out = FindResource<Sprite>(node, "sprite"); }
void ReadAsset(const AssetNode& node, const SkeletonData*& out) { out = FindResource<SkeletonData>(node, "skeleton"); }
void ReadAsset(const AssetNode& node, const Template*& out) { out = FindResource<Template>(node, "template"); }
void ReadAsset(const AssetNode& node, const AudioClip*& out) { out = FindResource<AudioClip>(node, "clip"); }

} // namespace holdout

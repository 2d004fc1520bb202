// Reads records described with Boost.Describe from the JSON files under assets/.
//
// A record is an object of its fields, and a field left out keeps its default. An enumeration is its member's name, a
// sprite, skeleton, template or clip its resource name, a colour "#rrggbb", a vector [x, y]. A record may have a
// `void Validate(const AssetNode&) const`, which runs once its fields are read. Any other type becomes readable through
// an overload of ReadAsset in namespace holdout.
#pragma once

#include "framework/AssetTypes.h"
#include "framework/OrderedMap.h"
#include "framework/Reflect.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

/// One value of an asset file, which knows where in the file it stands. Asking it for what it does not hold abandons
/// the file. Valid only during the call that it is handed to.
class AssetNode {
public:
    AssetNode(const nlohmann::ordered_json& root, std::string_view file) : _value(root), _name(file) {}

    bool IsNull() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;

    /// Of a list.
    std::size_t Size() const;
    AssetNode At(std::size_t index) const;

    /// Of an object.
    bool Has(std::string_view field) const;
    AssetNode Field(std::string_view field) const;
    void ForEachField(const std::function<void(std::string_view, const AssetNode&)>& visit) const;

    /// Like "config/GunConfigAsset.json: gunDatas[3].id".
    std::string Where() const;
    /// Abandons the file, blaming this entry.
    [[noreturn]] void Fail(std::string_view reason) const;
    /// The same, blaming one of this object's fields, unless the condition holds.
    void Require(bool condition, std::string_view field, std::string_view reason) const;

private:
    AssetNode(const nlohmann::ordered_json& value, const AssetNode& parent, std::string_view name, std::size_t index)
        : _value(value), _parent(&parent), _name(name), _index(index) {}

    const nlohmann::ordered_json& Object() const;

    const nlohmann::ordered_json& _value;
    const AssetNode* _parent = nullptr;
    std::string_view _name; ///< the file for the root, the field's name for a field
    std::size_t _index = 0; ///< in a list
};

/// Hands the file's root to `read`. False when there is no such file, silently, and when it is malformed or `read`
/// refused an entry, with an error line that names both. `file` is the path under assets/, with its extension.
bool ReadAssetFile(const std::string& file, const std::function<void(const AssetNode&)>& read);

/// What was wrong with the files read so far, one line each, for the check of the assets.
const std::vector<std::string>& MalformedAssets();
/// The entries read so far whose resource does not exist. They read as null, with no message.
const std::vector<std::string>& UnresolvedResources();

inline void ReadAsset(const AssetNode& node, bool& out) { out = node.AsBool(); }
inline void ReadAsset(const AssetNode& node, int& out) { out = node.AsInt(); }
inline void ReadAsset(const AssetNode& node, float& out) { out = node.AsFloat(); }
inline void ReadAsset(const AssetNode& node, std::string& out) { out = node.AsString(); }
void ReadAsset(const AssetNode& node, Color& out);
void ReadAsset(const AssetNode& node, Vec2& out);
void ReadAsset(const AssetNode& node, Vec2i& out);
void ReadAsset(const AssetNode& node, const Sprite*& out);
void ReadAsset(const AssetNode& node, const SkeletonData*& out);
void ReadAsset(const AssetNode& node, const Template*& out);
void ReadAsset(const AssetNode& node, const AudioClip*& out);

template <DescribedEnum E>
E ParseAssetEnum(const AssetNode& node, std::string_view name) {
    const auto value = ParseEnum<E>(name);
    if (!value) node.Fail(fmt::format("unknown name \"{}\"", name));
    return *value;
}

template <DescribedEnum E>
void ReadAsset(const AssetNode& node, E& out) {
    out = ParseAssetEnum<E>(node, node.AsString());
}

/// A null among records is an empty entry, and is skipped; among resources it keeps its place.
template <class T>
void ReadAsset(const AssetNode& node, std::vector<T>& out) {
    out.clear();
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const AssetNode entry = node.At(i);
        if (boost::describe::has_describe_members<T>::value && entry.IsNull()) continue;
        ReadAsset(entry, out.emplace_back());
    }
}

/// An object whose field names are the keys, kept in the file's order.
template <class Key, class Value>
void ReadAsset(const AssetNode& node, OrderedMap<Key, Value>& out) {
    out.clear();
    node.ForEachField([&](std::string_view name, const AssetNode& entry) {
        if constexpr (DescribedEnum<Key>) {
            ReadAsset(entry, out[ParseAssetEnum<Key>(entry, name)]);
        } else {
            ReadAsset(entry, out[Key(name)]);
        }
    });
}

/// Calls `visit(name, field)` for each described field, inherited ones included.
template <class Record, class Visit>
void ForEachRecordField(Record& record, Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<Record>, mod_public | mod_inherited>>(
        [&](auto member) { visit(std::string_view(member.name), record.*member.pointer); });
}

template <class Record>
requires boost::describe::has_describe_members<Record>::value void ReadAsset(const AssetNode& node, Record& out) {
    node.ForEachField([&](std::string_view name, const AssetNode& entry) {
        bool known = false;
        ForEachRecordField(out, [&](std::string_view fieldName, auto& field) {
            if (fieldName != name) return;
            known = true;
            ReadAsset(entry, field);
        });
        if (!known) entry.Fail("unknown field");
    });
    if constexpr (requires { out.Validate(node); }) out.Validate(node);
}

} // namespace holdout

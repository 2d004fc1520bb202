/*
 * A registry of build functions by name. `Register` fills an entry, and instantiating one runs its
 * function inside `Object::Create`.
 */
#include "engine/scene/Template.h"

#include <map>
#include <ranges>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

using Registry = std::map<std::string, Template, std::less<>>;

} // namespace

const Template& Template::Register(std::string name, const std::type_info& type, Builder build) {
    // The key is a copy, so `name` can still be moved below. Map elements do not move: a pointer
    // from `Find` stays valid and sees a replacement.
    Template& entry = Immortal<Registry>()[name];
    entry._name = std::move(name);
    entry._type = &type;
    entry._build = std::move(build);
    return entry;
}

const Template* Template::Find(std::string_view name) {
    const auto& registry = Immortal<Registry>();
    const auto entry = registry.find(name);
    return entry == registry.end() ? nullptr : &entry->second;
}

std::vector<std::string> Template::Names() {
    const auto names = std::views::keys(Immortal<Registry>());
    return {names.begin(), names.end()};
}

Object& Template::Instantiate(Object* parent, Vec2 position) const {
    return Object::Create(_name, parent, [&](Object& root) {
        // The builder goes first, so the given position overrides any it sets.
        _build(root);
        root.SetPosition(position);
    });
}

} // namespace engine

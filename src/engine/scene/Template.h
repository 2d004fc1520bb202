#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// A named recipe for an object. Registered once, it lasts for the process.
class Template {
public:
    using Builder = std::function<void(Object&)>;

    /// A second template of one name replaces the first.
    static const Template& Register(std::string name, Builder build) {
        return Register(std::move(name), typeid(void), std::move(build));
    }
    /// For an object whose root carries a `T`, which is added first and handed to `build(Object&, T&)`.
    template <class T, class Build>
    static const Template& Register(std::string name, Build build) {
        return Register(std::move(name), typeid(T), [build](Object& root) { build(root, root.Add<T>()); });
    }
    static const Template* Find(std::string_view name);
    /// Sorted.
    static std::vector<std::string> Names();

    const std::string& Name() const { return _name; }
    /// Registered as a template of exactly that component.
    template <class T>
    bool Makes() const {
        return *_type == typeid(T);
    }

    /// The creation and enable callbacks have run on return if the object is active in the hierarchy.
    Object& Instantiate(Object* parent = nullptr) const { return Object::Create(_name, parent, _build); }
    /// As above; the callbacks already see it at that world position.
    Object& Instantiate(Object* parent, Vec2 position) const;

private:
    static const Template& Register(std::string name, const std::type_info& type, Builder build);

    std::string _name;
    const std::type_info* _type = nullptr;
    Builder _build;
};

} // namespace engine

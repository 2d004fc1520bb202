#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A named node of the scene that carries components. The scene owns it; keep it across frames only as a `Ref`.
class Object final : public Tracked, public Transform {
public:
    /// A new, active, empty object at the root of the scene or under `parent`.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// The same, but `build` finishes the object and its children before any of their callbacks run.
    static Object& Create(std::string name, Object* parent, const std::function<void(Object&)>& build);
    Object& AddChild(std::string name) { return Create(std::move(name), this); }

    /// At the end of the frame, with all below it.
    void Destroy();
    /// Runs the callbacks, detaches it and nulls the references now; the memory lasts until the end of the frame.
    void DestroyNow();
    void DestroyChildrenNow();
    /// It or an ancestor waits for destruction.
    bool IsDoomed() const;
    /// Makes it a root that survives scene changes.
    void KeepAcrossScenes();

    /// Unique among living objects.
    int Id() const { return GetHandle().Index(); }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string_view tag);
    /// Refills `found` with the active objects of that tag, in the order tagged.
    static void FindAllWithTag(std::string_view tag, std::vector<Object*>& found);
    static Object* FindWithTag(std::string_view tag);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _active; }
    void SetActive(bool active);

    enum class Keep { Local, World };
    /// Becomes the last child of `parent`, or a root. `keep` says which position, rotation and scale stay the same.
    void SetParent(Object* parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True of the object itself too.
    bool IsUnder(const Object& ancestor) const;
    /// A descendant by its names joined with slashes, active or not.
    Object* Find(std::string_view path) const;

    /// On an active object the creation and enable callbacks run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HooksOf<T>());
        return added;
    }
    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = Cast<T>(*component)) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or below it, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            found = (*child)->GetInChildren<T>();
        }
        return found;
    }
    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// The first `T` on any active object.
    template <class T>
    static T* FindComponent() {
        const Object* owner = FindActive([](const Object& object) { return object.Get<T>() != nullptr; });
        return owner ? owner->Get<T>() : nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

private:
    friend class Component;
    friend class World;
    enum Hook : unsigned { kFirstFrame = 1, kPhysicsStep = 2, kUpdate = 4, kLateUpdate = 8 };

    explicit Object(std::string name) : _name(std::move(name)) {}

    template <class T>
    static T* Cast(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    /// A callback that `T` merely inherits still has `Component` in its type; the frame leaves those out.
    static void Inherited(void (Component::*)());
    template <class T>
    static constexpr unsigned HooksOf() {
        return (requires { Inherited(&T::OnFirstFrame); } ? 0u : kFirstFrame) |
               (requires { Inherited(&T::OnPhysicsStep); } ? 0u : kPhysicsStep) |
               (requires { Inherited(&T::OnUpdate); } ? 0u : kUpdate) |
               (requires { Inherited(&T::OnLateUpdate); } ? 0u : kLateUpdate);
    }

    static Object* FindActive(bool (*matches)(const Object&));
    void Attach(std::unique_ptr<Component> component, unsigned hooks);
    void Link(Object* parent);
    void Unlink();
    std::vector<Object*>& Siblings() const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Object*>& changed);
    static void DeliverActivity(Component& component);

    std::string _name, _tag;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true, _active = false;
    bool _building = false; ///< Counts as inactive until its builder has finished.
    bool _doomed = false, _dead = false, _kept = false;
};

} // namespace engine

// The three singleton bases. Main thread only, like the scene they live in.
#pragma once

#include <mutex>

#include "engine/core/Immortal.h"
#include "framework/Engine.h"
#include "framework/TypeName.h"

namespace holdout {
namespace Qovi::Runtime {

/// A manager that a scene places and that ends with it. A second one destroys its own object.
/// A class that overrides `OnCreate` or `OnDestroy` calls the base's too.
template <class T>
class SingletonMono : public Component {
public:
    /// Null between one scene's instance and the next.
    static Ref<T> I() { return _instance; }
    static bool Exists() { return _instance.Get() != nullptr; }

    void OnCreate() override {
        if (Exists() && !IsInstance()) {
            GetObject().Destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        Log::Info("[SingletonMono] 注册服务: {}", TypeName(typeid(T)));
        if (_enableDontDestroy) GetObject().KeepAcrossScenes();
    }

    void OnDestroy() override {
        if (IsInstance()) _instance = nullptr;
    }

    /// Set by the template: the object survives scene changes.
    bool _enableDontDestroy = false;

private:
    bool IsInstance() const { return _instance.Get() == this; }

    static inline Ref<T> _instance;
};

namespace Game {

/// A plain object made on first access, for the whole process.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T* I() {
        if (!_instance) {
            _instance = &Immortal<T>();
            static_cast<Singleton*>(_instance)->Init(); // a constructor could not reach the override
        }
        return _instance;
    }

protected:
    virtual void Init() {}

private:
    static inline T* _instance = nullptr;
};

} // namespace Game
} // namespace Qovi::Runtime

namespace Welk {

/// A manager for the whole process, found or made on first access. A second one destroys its own object.
/// A class that overrides `OnCreate` calls the base's first.
template <class T>
class Singleton : public Component {
public:
    /// Never null.
    static Ref<T> Instance() {
        if (_instance) return _instance;
        const std::scoped_lock lock(_lock);
        _instance = Object::FindComponent<T>();
        if (!_instance) Create();
        return _instance;
    }

    void OnCreate() override {
        if (!_instance) _instance = static_cast<T*>(this);
        if (_instance.Get() == this) {
            GetObject().KeepAcrossScenes();
        } else {
            GetObject().Destroy();
        }
    }

private:
    static void Create() {
        Object& object = Object::Create(TypeName(typeid(T)) + " (单例)");
        _instance = object.Add<T>();
        Log::Info("创建单例: {}", object.Name());
        object.KeepAcrossScenes();
    }

    static inline Ref<T> _instance;
    static inline std::recursive_mutex _lock; ///< around the search and the creation, which may ask for the instance
};

} // namespace Welk

using Qovi::Runtime::SingletonMono;

} // namespace holdout

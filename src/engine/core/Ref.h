#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Names one `Tracked` thing by slot and generation, so that it can be asked about after the thing has gone.
class Handle {
public:
    Handle() = default;

    bool Alive() const { return _generation != 0 && s_generations[_index] == _generation; }
    /// False only for a handle that never named anything.
    bool IsSet() const { return _generation != 0; }
    /// Unique among the things alive.
    int Index() const { return static_cast<int>(_index); }
    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;
    static Handle Acquire();
    void Release() const;

    static inline std::uint32_t* s_generations = nullptr;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

/// Base of whatever can be held by a `Ref` or own a callback. Main thread only.
class Tracked {
public:
    Tracked() : _handle(Handle::Acquire()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    Handle GetHandle() const { return _handle; }

protected:
    /// Makes every reference read as null ahead of the memory being freed.
    void Expire() const { _handle.Release(); }

private:
    Handle _handle;
};

[[noreturn]] void ThrowNullRef();

/// A reference that reads as null once its target is destroyed. `T` is a `Tracked` class or an interface of one.
/// Following a null reference throws; the frame logs that and goes on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _handle(HandleOf(target)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _handle.Alive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_handle.Alive()) ThrowNullRef();
        return _target;
    }

private:
    template <class U>
    static Handle HandleOf(U* target) {
        const Tracked* tracked = nullptr;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            tracked = target;
        } else {
            tracked = dynamic_cast<const Tracked*>(target);
        }
        return tracked ? tracked->GetHandle() : Handle();
    }

    T* _target = nullptr;
    Handle _handle;
};

} // namespace engine

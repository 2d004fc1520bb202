#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

/// An object and one of its member functions, which takes either `Args` or nothing. Unlike a `std::function` of the
/// same it never allocates, and it can be compared. It does not know whether the object is still there.
template <class... Args>
class BoundMethod {
public:
    BoundMethod() = default;

    template <class Owner, class Class, class Signature>
    BoundMethod(Owner* owner, Signature Class::*method)
        : _target(const_cast<Class*>(static_cast<const Class*>(owner))), _call(&Call<Class, Signature>) {
        static_assert(sizeof method <= sizeof _method);
        std::memcpy(_method.data(), &method, sizeof method);
    }

    explicit operator bool() const { return _call != nullptr; }
    /// The function may destroy or move this value.
    void operator()(Args... args) const { _call(*this, args...); }
    bool operator==(const BoundMethod&) const = default;

private:
    template <class Class, class Signature>
    static void Call(const BoundMethod& bound, [[maybe_unused]] Args... args) {
        Signature Class::*method = nullptr;
        std::memcpy(&method, bound._method.data(), sizeof method);
        Class* target = static_cast<Class*>(bound._target);
        if constexpr (std::is_invocable_v<decltype(method), Class*>) {
            (target->*method)();
        } else {
            (target->*method)(args...);
        }
    }

    void* _target = nullptr;
    void (*_call)(const BoundMethod&, Args...) = nullptr;
    std::array<std::uintptr_t, 2> _method{};
};

} // namespace engine

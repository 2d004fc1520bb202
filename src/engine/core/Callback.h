#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/BoundMethod.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

/// A function to call later that knows its owner and is skipped once the owner is gone:
/// `{this, &Panel::OnDone}` or `{this, [this] { ... }}`. A bare function has no owner, so it must capture no pointers.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function) : _function(std::move(function)) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(owner->GetHandle()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _method = {owner, function};
        } else {
            _function = std::move(function);
        }
    }

    /// There is a function, and its owner, if it has one, is alive.
    explicit operator bool() const { return (_method || _function) && (!_owner.IsSet() || _owner.Alive()); }
    Handle Owner() const { return _owner; }

    /// Calls a copy, so the function may replace or destroy the callback that holds it.
    void operator()(Args... args) const {
        if (!*this) return;
        if (_method) return _method(args...);
        const auto function = _function;
        function(args...);
    }

private:
    Handle _owner;
    BoundMethod<Args...> _method;
    std::function<void(Args...)> _function;
};

using Action = Callback<>;

/// A list of callbacks, called in the order added. Listeners may add and remove listeners while it is emitted: one
/// removed is not called any more, one added waits for the next emission. An exception is logged and the rest run.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        if (_depth == 0) std::erase_if(_listeners, [](const auto& l) { return !l; });
        _listeners.push_back(std::move(listener));
    }
    void Remove(const Tracked* owner) {
        for (auto& listener : _listeners) {
            if (listener.Owner() == owner->GetHandle()) listener = nullptr;
        }
    }
    void Clear() { std::ranges::fill(_listeners, nullptr); }
    bool Empty() const {
        return std::ranges::none_of(_listeners, [](const auto& l) { return static_cast<bool>(l); });
    }

    void Emit(Args... args) {
        ++_depth;
        for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
            Log::Guard([&] { _listeners[i](args...); });
        }
        --_depth;
    }

private:
    std::vector<Callback<Args...>> _listeners;
    int _depth = 0;
};

} // namespace engine

#pragma once

#include "framework/Engine.h"

namespace holdout {
namespace Qovi::Runtime {

/// Small conveniences on objects.
class Extension {
public:
    static void SwitchActive(Object& go, bool isActive) {
        if (go.ActiveSelf() != isActive) go.SetActive(isActive);
    }

    /// An object is its own transform, so this one form serves for both.
    template <class T>
    static T& AddOrGetComponent(Object& go) {
        return go.GetOrAdd<T>();
    }
};

} // namespace Qovi::Runtime

using Qovi::Runtime::Extension;

} // namespace holdout

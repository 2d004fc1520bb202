#pragma once

namespace engine {

/// The one `T` of the process, made on first use and never destroyed, so that no order of static destruction matters.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

} // namespace engine

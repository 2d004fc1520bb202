#pragma once

#include "battle/control/PoolManager.h"

namespace holdout {

inline Object* TakeFromPool(PoolName pool) { return PoolManager::Exists() ? PoolManager::I()->Get(pool) : nullptr; }

/// The `T` of an object from the pool, or null. An object that carries none goes straight back, with the error line
/// if one is given.
template <class T>
T* TakeFromPool(PoolName pool, std::string_view errorWithoutComponent = {}) {
    Object* object = TakeFromPool(pool);
    if (!object) return nullptr;
    if (T* component = object->Get<T>()) return component;
    if (!errorWithoutComponent.empty()) Log::Write(Log::Level::Error, errorWithoutComponent);
    PoolManager::I()->Return(pool, object);
    return nullptr;
}

inline void GiveBack(PoolName pool, const Component& component) {
    PoolManager::I()->Return(pool, &component.GetObject());
}

} // namespace holdout

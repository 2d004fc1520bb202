#pragma once

namespace holdout {

/// A component that is told when its object leaves its pool and when it comes back.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// The object has just been handed out and is active.
    virtual void OnSpawn() = 0;
    /// The object has just been taken back and is already inactive.
    virtual void OnDespawn() = 0;
};

} // namespace holdout

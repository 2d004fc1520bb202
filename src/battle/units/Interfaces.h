// What the units of a battle can ask of one another.
#pragma once

#include "framework/Engine.h"

namespace holdout {

/// A game time so long ago that every cool-down has run out.
inline constexpr double kLongAgo = -999;

/// Whatever can be hit. Keep one as a `Ref<IDamageable>`.
class IDamageable {
public:
    virtual void TakeDamage(float damage) = 0;
    /// World units; melee reach counts from this circle.
    virtual float ColliderRadius() const = 0;
    virtual Object& Transform() const = 0;
    /// May be null.
    virtual Collider* Collider2D() const = 0;
    virtual void ResetHealth() = 0;

protected:
    ~IDamageable() = default;
};

class IMoveable {
public:
    virtual void Move() = 0;

protected:
    ~IMoveable() = default;
};

class ITargetTracker {
public:
    /// Null for none.
    virtual void SetTarget(IDamageable* target) = 0;

protected:
    ~ITargetTracker() = default;
};

class IShootable {
public:
    virtual void Shoot() = 0;

protected:
    ~IShootable() = default;
};

class IReloadable {
public:
    virtual void Reload() = 0;

protected:
    ~IReloadable() = default;
};

} // namespace holdout

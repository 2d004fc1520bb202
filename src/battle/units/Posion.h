#pragma once

#include "battle/control/IPoolable.h"
#include "battle/units/Interfaces.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace holdout {

/// A thrown flask, and then the pool of poison that hurts the character once a second while it stands in it.
class Posion final : public Component, public IPoolable {
public:
    Ref<SkeletonRenderer> anim;
    Ref<Collider> coll;
    float moveSpeed = 8; ///< Units per second.

    void ThrowPosion(Vec2 target);
    void SetDamagePerSecond(float damage) { _damagePerSecond = std::max(0.f, damage); }
    void SetExploreDuration(float seconds) { _exploreDuration = std::max(0.1f, seconds); }

    void OnSpawn() override;
    void OnDespawn() override;
    void OnUpdate() override { TryDamage(); }
    void OnTriggerStay(Collider& /*other*/) override { TryDamage(); }

private:
    Routine Fly(Vec2 target);
    void Land();
    Routine FadeOut();
    void TryDamage();

    bool _isExploring = false; ///< It lies on the ground as a pool.
    float _exploreDuration = 3;
    float _damagePerSecond = 0.5f;
    double _nextDamageTime = kLongAgo, _exploreEndTime = kLongAgo;
    bool _fading = false;
    Tween _scaleTween;
    Vec2 _originalScale{1};
};

} // namespace holdout

#pragma once

#include "battle/control/IPoolable.h"
#include "battle/effects/HitEffect.h"
#include "battle/units/PlayerAttackedEnemyArgs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace holdout {

enum class BulletOwner { None, Player, Tower };

/// Flies straight, hurts as many zombies as it can pierce and stops at an obstacle.
class Bullet final : public Component, public IPoolable {
public:
    Ref<RigidBody> rb;
    Ref<Collider> _collider;
    float damage = 10;
    float speed = 10;   ///< Units per second.
    float lifetime = 5; ///< Seconds.
    int penetration = 1;
    float accuracy = 1;   ///< 1..10
    Vec2 direction{1, 0}; ///< The aim, before the spread.
    bool isCritical = false;
    int currentPenetration = 0;
    float currentLifetime = 0;

    /// Launches it as its fields stand.
    void Init();
    void Init(BulletOwner owner, float damage, float speed, float accuracy, Vec2 direction, int penetration,
              bool isCritical);
    /// Strays by up to 9 degrees either way for each point of accuracy below 10.
    static Vec2 CalculateSpreadDirection(Vec2 baseDirection, float accuracy);
    void PlayHitEffect(HitTargetType type, Vec2 point) const;

    void OnSpawn() override;
    void OnDespawn() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void HitEnemy(Object& enemy, Vec2 point);
    void Retire();

    bool _isReturning = false;
    double _despawnTime = 0;
    BulletOwner _owner = BulletOwner::None;
};

} // namespace holdout

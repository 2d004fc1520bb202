#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/control/IPoolable.h"
#include "battle/units/DepthSorted.h"
#include "battle/units/Interfaces.h"
#include "data/UnitData.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace holdout {

class ZombieBonusController;
class ZombieHealth;

/// A pooled zombie: walks to the character, or to the wall or bait in its way, and strikes what it reaches.
class ZombieBase : public Component,
                   public IPoolable,
                   public IDamageable,
                   public IMoveable,
                   public ITargetTracker,
                   public DepthSorted {
public:
    static constexpr std::string_view ANIM_MOVE = "Move", ANIM_ATTACK = "Attack", ANIM_HURT = "Hurt",
                                      ANIM_BORN = "Born";
    static constexpr float MOVE_THRESHOLD = 0.1f; ///< Units per second above which it is seen to walk.

    std::optional<ZombieData> zombieData; ///< Health and damage as scaled for this life.
    float currentHealth = 0;
    float attackRange = 0.6f; ///< From its centre to the target's edge; scaled with the object at creation.
    float attackInterval = 1; ///< Seconds.
    Ref<SkeletonRenderer> targetSprite;
    Ref<Renderer> targetMeshRenderer;
    Ref<RigidBody> rb2d;
    Ref<CircleCollider> _zombieCollider;
    Ref<ZombieBonusController> _bonusController;
    Ref<ZombieHealth> zombieHealth; ///< From the first damage on.
    Ref<PathAgent> _pathAgent;      ///< Holds the destination too.
    bool isDead = false;            ///< Stays set while it lies in its pool.
    float currentScale = 1;

    /// Begins a life where the object stands.
    void Init(const ZombieData& definition, float roundHealthAddBuffs);
    /// Pays its drops, raises "OnZombieDie" and goes back to its pool, which moves the object to the origin.
    virtual void Die();
    void ForceDie();
    bool IsDead() const { return isDead; }
    /// 0..1
    float GetHealthPercentage() const;
    void UpdateSpeed();
    std::string_view GetPoolName() const;
    int Score() const { return 0; }
    void OnTakeDamageShowAttackNumEffect(int number) const;

    void TakeDamage(float damage) override;
    float ColliderRadius() const override { return _colliderRadius; }
    Object& Transform() const override { return GetObject(); }
    Collider* Collider2D() const override { return _zombieCollider; }
    void ResetHealth() override {}
    /// The path agent does the walking; this only reports an error.
    void Move() override;

    // ---- Targets (ZombieBase.targets.cpp)
    void SetTarget(IDamageable* target) override;
    IDamageable* AttackTarget() const { return _attackTarget; }
    /// The character, or the nearest wall if that is nearer or the character is shut in. May be null.
    IDamageable* GetAttackTarget() const;
    bool CheckCanPass(const IDamageable* target) const;
    bool IsLured() const;
    /// Infinity where no path leads.
    float ComputePathLengthTo(const IDamageable* target) const;

    // ---- Animation (ZombieBase.animation.cpp)
    /// The animation that was started last is not restarted.
    void PlayAnimation(std::string_view name, bool loop, float timeScale);
    void PlayAnimationWithCallback(std::string_view name, Action onComplete);

    void OnSpawn() override;
    void OnDespawn() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

protected:
    virtual bool IgnoreKnockback() const { return false; }
    virtual void AutoAttack();

    Vec2 Position() const { return GetObject().Position(); }
    float DistanceTo(const IDamageable& target) const { return Distance(Position(), target.Transform().Position()); }
    bool IsAfterPlayer() const;
    void SetCanMove(bool canMove);
    /// Starts the walk afresh unless a looping animation plays.
    void KeepWalking();
    /// Stops, turns to the point and starts the attack animation. Answers the seconds until its blow falls.
    float WindUp(Vec2 towards);

private:
    void OnBorn();
    void KnockBack();
    Routine KnockBackPause();
    void ShowHealthBar();
    void ReturnHealthBar();

    void AutoFindPath();
    void OnTowerDestroyed();

    SkeletonTrack& StartAnimation(std::string_view name, bool loop);
    void UpdateAnimationState();
    void ResetAnimationState();
    void UpdateZombieFacing();
    void Face(float dx);

    float _repathInterval = 0.3f;
    double _lastAttackTime = kLongAgo, _lastRepathTime = kLongAgo;
    Ref<IDamageable> _attackTarget;
    std::string _currentAnimationName;
    float _colliderRadius = 0;
};

} // namespace holdout

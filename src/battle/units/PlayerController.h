#pragma once

#include "battle/units/DepthSorted.h"
#include "battle/units/GunBase.h"
#include "battle/units/Interfaces.h"
#include "data/UnitData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "framework/Singleton.h"

namespace holdout {

class PlayerBonusController;

enum class PlayerDireaction { Left, Right, Up, Down };
/// `Attack` is standing and shooting; a character that shoots as it walks is in `Move`.
enum class PlayerState { Idle, Move, Attack, Die };

/// The character: walks where the joystick points, faces what its gun sees, and fails the level by dying.
class PlayerController final : public SingletonMono<PlayerController>, public IDamageable, public DepthSorted {
public:
    Ref<SkeletonRenderer> playerSkeletonAnim;
    Ref<GunBase> playerWeapon; ///< From `Init` on.
    Ref<Object> weaponRoot;
    Ref<Renderer> playerMeshRenderer;
    Ref<Collider> collider2D;
    Ref<PlayerBonusController> playerBonusController;
    const PlayerLevelData* playerLevelData = nullptr; ///< From `Init` on.
    int currentHP = 0;
    PlayerDireaction playerDireaction = PlayerDireaction::Down;
    PlayerState playerState = PlayerState::Idle;
    float moveSpeed = 5;             ///< Units per second at full tilt.
    float invincibleDuration = 0.3f; ///< Seconds after each hit.
    /// What the skeleton's animation was last chosen for.
    PlayerDireaction lastPlayerDirection = PlayerDireaction::Down;
    PlayerState lastPlayerState = PlayerState::Idle;
    Color hurtColor{1, 0.3f, 0.3f, 1};
    const SkeletonData *playerFrontData = nullptr, *playerBackData = nullptr;
    const SkeletonData* playerSideData = nullptr; ///< Drawn facing left.
    float moveEffectInterval = 1.5f;              ///< World units between two footstep effects.

    /// Takes the profile's level and gun. Throws when the configuration has either missing.
    void Init();
    /// Fails the level, once: the character then neither walks nor shoots until it is revived.
    void Die();
    /// The new length of invincibility also holds for every later hit of the battle.
    void Revive(float invincibleSeconds);

    void TakeDamage(float damage) override;
    float ColliderRadius() const override { return _colliderRadius; }
    Object& Transform() const override { return GetObject(); }
    Collider* Collider2D() const override { return collider2D; }
    void ResetHealth() override;

    int GetPlayerSortingOrder() const;
    /// The gun's target as of at most 0.05 s ago, or null.
    Object* GetNearestEnemyCached();
    void RotateWeaponToTarget(Vec2 point);

    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void EquipGun();
    void UpdateMoving();
    void UpdateStanding();
    /// Faces and shoots the gun's target. False when it has none.
    bool Engage();
    void Aim(Vec2 direction);
    void Idle(bool isStartStatus);
    void StandFacingFront(PlayerState state);
    void UpdateAnimation();
    void ShowFacing();
    void Loop(std::string_view animation);
    void DropFootstep();
    void StartInvincibility();
    void EndInvincibility();
    void OnRoundEnded();
    Routine ReloadForNewRound();

    Ref<RigidBody> _body;
    bool _isInvincible = false;
    Color _originalColor;
    Tween _colorTween;
    Vec2 _lastMoveEffectPos{0};
    bool _moveEffectInited = false;
    Vec2 _cachedMoveDirection{0};
    Ref<Object> _cachedNearestEnemy;
    double _lastEnemyCacheTime = kLongAgo;
    float _enemyCacheInterval = 0.05f;
    float _colliderRadius = 0;
};

} // namespace holdout

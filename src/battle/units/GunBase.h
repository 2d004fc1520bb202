#pragma once

#include <optional>
#include <vector>

#include "battle/units/Interfaces.h"
#include "data/UnitData.h"
#include "engine/render/LineRenderer.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace holdout {

struct PlayerCombatNumericBox;

/// `Roading` is reloading.
enum class WeaponState { Idle, Aim, Roading, ShotFire };

/// The character's gun: finds its own target, keeps the fire rate and the magazine, and shows its range.
/// Child 0 of its object carries the skeleton and child 1 marks the muzzle. Every number is worked out at each use
/// from the level row and the character's box, so that a bonus counts at once.
class GunBase : public Component, public IShootable, public IReloadable {
public:
    Ref<Object> bulletSpawnPoint;
    GunData gunData;
    const GunLevelData* gunCurrentLevelData = nullptr; ///< In `gunData`. Null before `Init`: the gun does nothing.
    int currentBulletCount = 0;
    bool hasFoundEnemy = false;
    bool showRangeCircle = true;
    Color rangeCircleColor = kWhite; ///< While there is no target.
    int circleSegments = 64;
    Ref<LineRenderer> rangeCircleRenderer, rangeCircleOutlineRenderer;
    Ref<SkeletonRenderer> weaponSkeleton;
    Ref<Renderer> meshRenderer;
    std::vector<Ref<Object>> enemiesInRange; ///< As of this frame's detection.
    WeaponState weaponState = WeaponState::Idle;
    WeaponState lastWeaponState = WeaponState::Idle;
    double lastShootTime = 0;
    bool isReloading = false;
    bool hasInfiniteAmmo = false;
    float weaponRotateOffset = -5.5f; ///< Degrees added on the aimed side.
    float recoilDistance = 0.15f;
    Tween recoilTween;
    Vec2 originalWeaponPosition{0}; ///< Where it rests in the hand.

    /// The box is the character's, and must last as long as the gun.
    virtual void Init(const GunData& data, const PlayerCombatNumericBox& playerCombatNumericBox);

    // ---- Firing and the magazine (GunBase.cpp)
    void Shoot() override;
    bool CanShoot() const;
    void Reload() final;
    bool CanReload() const;
    int GetAmmoCapacity() const;
    float GetReloadTime() const;
    void EnableInfiniteAmmo();
    void DisableInfiniteAmmo();
    void SetInfiniteAmmo(bool infinite);

    // ---- Targets and the range circle (GunBase.range.cpp)
    /// As seen from the character; null when obstacles hide them all.
    Object* GetNearestVisibleEnemy() const;
    Object* GetNearestEnemy() const;
    std::vector<Ref<Object>> GetEnemiesInRange() const { return enemiesInRange; }

    // ---- States and pose (GunBase.pose.cpp)
    /// With `isStartStatus` the state is entered even if the gun is in it already.
    void SetWeaponState(WeaponState newWeaponState, bool isStartStatus);
    bool CanSwitchToWeaponState(WeaponState state) const;
    void RotateWeapon(Vec2 direction);
    void RotateWeaponToTarget(Vec2 point);
    void ResetReloadIdleTransform();
    void UpdateWeaponLayer();

    void OnUpdate() override;
    void OnLateUpdate() override;

protected:
    static constexpr float kBulletSpeed = 20;

    struct Shot {
        Vec2 origin;
        Vec2 aim; ///< A unit vector.
    };
    /// Spends a round and aims it. None, and nothing spent, while the gun cannot fire or sees no target.
    std::optional<Shot> BeginShot();
    /// Recoils, and reloads after the last round.
    void EndShot(const Shot& shot);
    float RollDamage(bool& isCritical) const;

    const PlayerCombatNumericBox* _playerCombatNumericBox = nullptr;

private:
    static constexpr std::string_view kCircleOutlineName = "RangeCircleOutline";
    static constexpr Color kEngagedCircleColor{0, 1, 0, 1};

    float FireRate() const;
    Routine ReloadRoutine();

    float Range() const;
    Vec2 HolderPosition() const;
    void DetectEnemiesInRange();
    void BuildRangeCircle();
    void UpdateRangeCircle();

    void PlayStateAnimation();
    SkeletonTrack& PlayOnce(std::string_view animation);
    void SetWeaponStateAfterAnimation();
    void PlayRecoilAnimation(Vec2 direction);
    void ResetPose();

    std::vector<Object*> _enemies; ///< Scratch for the detection.
};

} // namespace holdout

// The gun's states, their animations, and how it sits in the hand.
#include "battle/units/GunBase.h"

#include "battle/units/PlayerController.h"

namespace holdout {
namespace {

constexpr float kReloadAnimationSeconds = 1.667f;
/// The part of the shot's animation that must fit between two shots, and its length when there is no animation.
constexpr float kShotShare = 0.6666667f, kShotSecondsWithoutAnimation = 0.222f;
/// World units from the hand towards the aim.
constexpr float kArmLength = 0.2f;
/// The part of the time between two shots in which the gun kicks back; it returns in the rest.
constexpr float kKickShare = 0.2f;

} // namespace

bool GunBase::CanSwitchToWeaponState(WeaponState state) const {
    return state != weaponState || state == WeaponState::ShotFire;
}

void GunBase::SetWeaponState(WeaponState newWeaponState, bool isStartStatus) {
    if (!isStartStatus && !CanSwitchToWeaponState(newWeaponState)) return;
    lastWeaponState = weaponState = newWeaponState;
    if (weaponState == WeaponState::Idle) ResetPose();
    if (weaponSkeleton) PlayStateAnimation();
}

void GunBase::PlayStateAnimation() {
    switch (weaponState) {
    case WeaponState::Idle: weaponSkeleton->Play("idle", true); break;
    case WeaponState::Aim: weaponSkeleton->PlayEmpty(); break;
    case WeaponState::Roading: {
        SkeletonTrack& track = PlayOnce("roading");
        if (GetReloadTime() > 0) track.timeScale = kReloadAnimationSeconds / GetReloadTime();
        break;
    }
    case WeaponState::ShotFire: {
        SkeletonTrack& track = PlayOnce("shotfire");
        const float seconds = track.animation ? kShotShare * track.Duration() : kShotSecondsWithoutAnimation;
        if (gunCurrentLevelData) track.timeScale = std::max(1.f, seconds * FireRate());
        break;
    }
    }
}

SkeletonTrack& GunBase::PlayOnce(std::string_view animation) {
    SkeletonTrack& track = weaponSkeleton->Play(animation);
    track.onComplete = {this, [this] { SetWeaponStateAfterAnimation(); }};
    return track;
}

void GunBase::SetWeaponStateAfterAnimation() {
    if (!isReloading) SetWeaponState(hasFoundEnemy ? WeaponState::Aim : WeaponState::Idle, false);
}

void GunBase::RotateWeapon(Vec2 direction) {
    if (weaponState == WeaponState::Idle) return;
    // Aimed to the left it is mirrored, so that it is never upside down.
    const float side = direction.x < 0 ? -1 : 1;
    GetObject().SetLocalScale({side, 1});
    GetObject().SetLocalRotation(AngleOf(direction * side) + side * weaponRotateOffset);
    originalWeaponPosition = kArmLength * direction;
    if (!recoilTween) GetObject().SetLocalPosition(originalWeaponPosition);
}

void GunBase::RotateWeaponToTarget(Vec2 point) { RotateWeapon(Normalized(point - GetObject().Position())); }

void GunBase::ResetReloadIdleTransform() {
    if (weaponState == WeaponState::Roading && !recoilTween) ResetPose();
}

void GunBase::ResetPose() {
    Object& gun = GetObject();
    Tween::Kill(gun);
    originalWeaponPosition = Vec2(0);
    gun.SetLocalPosition(Vec2(0));
    gun.SetLocalRotation(0);
    gun.SetLocalScale(1);
}

void GunBase::UpdateWeaponLayer() {
    const PlayerController* player = PlayerController::I();
    if (!meshRenderer || !player) return;
    meshRenderer->sortingOrder =
        player->GetPlayerSortingOrder() + (player->playerDireaction == PlayerDireaction::Up ? -1 : 1);
}

void GunBase::PlayRecoilAnimation(Vec2 direction) {
    Object& gun = GetObject();
    const float interval = 1 / FireRate();
    Vec2 back = gun.Position() - direction * recoilDistance;
    if (gun.Parent()) back = gun.Parent()->WorldToLocal(back);

    const auto settle = [this] {
        GetObject().SetLocalPosition(weaponState == WeaponState::Aim ? originalWeaponPosition : Vec2(0));
    };
    recoilTween.Kill();
    recoilTween =
        Tween::Sequence()
            .Append(Tween::LocalMove(gun, back, kKickShare * interval))
            .Append(Tween::LocalMove(gun, originalWeaponPosition, (1 - kKickShare) * interval).With(Ease::InOutQuad))
            .OnComplete({this, settle});
}

} // namespace holdout

/*
 * Runs the tower from the physics step: it picks the nearest visible zombie anew, turns the barrel
 * towards it and fires if the interval has passed. Turning is only for show, since the bullet is
 * sent straight at the target without waiting for the barrel. A step without a target neither
 * turns nor fires.
 */
#include "battle/units/MachineGunTower.h"

#include "battle/combat/BonusController.h"
#include "battle/combat/CombatUtility.h"
#include "battle/units/Bullet.h"
#include "battle/units/Collision.h"
#include "battle/units/Pooled.h"
#include "battle/units/Sight.h"
#include "services/AudioManager.h"

namespace holdout {
namespace {

constexpr float kDegreesAtRest = 90;
/// The part of the shot's animation that must fit between two shots, and its length when there is no animation.
constexpr float kShotShare = 1.f / 3, kShotSecondsWithoutAnimation = 0.111f;

} // namespace

void MachineGunTower::OnPhysicsStep() {
    _currentTarget = FindNearestEnemyInRange();
    if (!_currentTarget) return;
    AimAt(_currentTarget->Position());
    TryShoot(_currentTarget->Position());
}

Vec2 MachineGunTower::PivotPosition() const { return (_tower ? *_tower : GetObject()).Position(); }

Object* MachineGunTower::FindNearestEnemyInRange() {
    Object::FindAllWithTag(Tags::kEnemy, _enemies);
    return NearestVisibleZombie(_enemies, PivotPosition(), _attackRange);
}

void MachineGunTower::AimAt(Vec2 target) {
    if (!_tower) return;
    // The target may move between steps, so each step drops the turn in progress and starts a new
    // one from the present angle.
    _aimTween.Kill();
    const float degrees = AngleOf(target - PivotPosition()) - kDegreesAtRest;
    _aimTween = Tween::Rotate(*_tower, degrees, _aimRotateDuration).With(Ease::OutSine);
}

void MachineGunTower::TryShoot(Vec2 target) {
    const float interval = AttackInterval(_fireRate);
    if (Time::Now() - _lastShootTime < interval) return;
    auto* bullet = TakeFromPool<Bullet>(PoolName::Bullet);
    // With no bullet to be had, the shot time stays as it was, so the tower tries again on the
    // next step.
    if (!bullet) return;

    const Vec2 muzzle = (_bulletSpawnPoint ? *_bulletSpawnPoint : GetObject()).Position();
    const Vec2 origin = ShotOrigin(PivotPosition(), muzzle, target);
    // The box is read for each shot, so a bonus gained in battle counts from the next bullet.
    const auto& box = *towerBonusController->CombatNumericBox();
    const float damage = CombatUtility::CalcDamage(_damage, box.damagePercent, box.criticalDamage, 0);
    bullet->GetObject().SetPosition(origin);
    bullet->Init(BulletOwner::Tower, damage, _bulletSpeed, _accuracy, Normalized(target - origin), _penetration, false);

    PlayShootAnimation(interval);
    AudioManager::Instance()->PlaySFX(AudioKey::机枪开火音效, 1);
    _lastShootTime = Time::Now();
}

void MachineGunTower::PlayShootAnimation(float interval) {
    if (!towerSkeleton) return;
    TriggerLevelSpecialAnimation();
    SkeletonTrack& track = *towerSkeleton->Current();
    const float seconds = track.animation ? kShotShare * track.Duration() : kShotSecondsWithoutAnimation;
    // The animation is sped up but never slowed down. If it lasts 0.6 s, its third is 0.2 s: an
    // interval of 0.1 s plays it at double speed, and one of 0.5 s at normal speed.
    track.timeScale = std::max(1.f, seconds / interval);
    track.mix = 0; // the muzzle flash is over too soon to be blended in
}

} // namespace holdout

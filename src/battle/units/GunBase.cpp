/*
 * Runs a gun's cycle of shooting and reloading, with numbers drawn from its level row and the
 * player's combat bonuses. Shoot has BeginShot choose a target, spend a round and fix the origin
 * and the aim; it then launches a pooled bullet, and EndShot notes the time and reloads an empty
 * magazine. ReloadRoutine refills it after the wait, and isReloading blocks shots and further
 * reloads until then. Init has to come first, because it sets the row and the bonuses that the
 * calculations read.
 */
#include "battle/units/GunBase.h"

#include <optional>

#include "battle/combat/CombatNumericBox.h"
#include "battle/combat/CombatUtility.h"
#include "battle/units/Bullet.h"
#include "battle/units/LevelRow.h"
#include "battle/units/Pooled.h"
#include "battle/units/Sight.h"
#include "data/PlayerData.h"
#include "services/AudioManager.h"

namespace holdout {
namespace {

std::optional<AudioKey> FireSound(GunType type) {
    switch (type) {
    case GunType::Pistol: return AudioKey::手枪开火音效;
    case GunType::Submachine: return AudioKey::冲锋枪开火音效;
    case GunType::Shotgun: return AudioKey::散弹枪开火音效;
    case GunType::Sniper: return AudioKey::狙击枪开火音效;
    case GunType::Rifle: return AudioKey::步枪开火音效;
    case GunType::MachineGun: return AudioKey::机枪开火音效;
    case GunType::DMR: return AudioKey::精确射手步枪开火音效;
    }
    // A type without a case has no sound, and BeginShot then fires silently.
    return std::nullopt;
}

} // namespace

void GunBase::Init(const GunData& data, const PlayerCombatNumericBox& playerCombatNumericBox) {
    // Only the address is kept, so the box must outlive the gun, and a changed bonus counts from
    // the next calculation on.
    _playerCombatNumericBox = &playerCombatNumericBox;
    gunData = data;
    // The row is looked up in the gun's own gunData, so the copy above has to come first.
    gunCurrentLevelData = &LevelRow(gunData.gunLevelDatas, PlayerData::gunLevels[gunData.gunName]);

    // The children are found by position: the model must be the first and the muzzle the second.
    if (const Object* model = GetObject().Child(0)) {
        weaponSkeleton = model->Get<SkeletonRenderer>();
        meshRenderer = model->Get<Renderer>();
    }
    bulletSpawnPoint = GetObject().Child(1);
    // The capacity depends on the level row and the box; without the row it would come out as 0.
    currentBulletCount = GetAmmoCapacity();
    originalWeaponPosition = Vec2(0);
    BuildRangeCircle();
}

float GunBase::FireRate() const {
    return CombatUtility::CaculateFireRate(gunCurrentLevelData->fireRate, _playerCombatNumericBox->fireRatePercent);
}

int GunBase::GetAmmoCapacity() const {
    if (!gunCurrentLevelData) return 0;
    return CombatUtility::CalcMagazine(gunCurrentLevelData->ammoCapacity, _playerCombatNumericBox->magazinePercent);
}

float GunBase::GetReloadTime() const {
    if (!gunCurrentLevelData) return 0;
    return CombatUtility::CalcGunReloadTime(gunCurrentLevelData->reloadTime,
                                            _playerCombatNumericBox->reloadTimePercent);
}

// Adds the damage bonus and rolls for a critical hit. The outcome comes back through isCritical,
// which Shoot passes on to the bullet along with the damage.
float GunBase::RollDamage(bool& isCritical) const {
    const PlayerCombatNumericBox& box = *_playerCombatNumericBox;
    return CombatUtility::CalcDamageWithCrit(gunCurrentLevelData->damage, box.damagePercent, box.criticalDamage,
                                             box.criticalChance, isCritical);
}

bool GunBase::CanShoot() const {
    if (isReloading || weaponState == WeaponState::Roading) return false;
    if ((!hasInfiniteAmmo && currentBulletCount <= 0) || !gunCurrentLevelData) return false;
    // FireRate reads the level row without a check, so the null test above has to stay ahead of
    // it.
    const float rate = FireRate();
    // A rate of 4 shots a second asks for 0.25 seconds between shots; a rate of 0 never fires and
    // is kept out of the division.
    return rate > 0 && Time::Now() - lastShootTime >= 1 / rate;
}

void GunBase::Shoot() {
    const auto shot = BeginShot();
    if (!shot) return;
    // If the pool yields no bullet, the round is spent all the same and EndShot still starts the
    // wait for the next shot.
    if (auto* bullet = TakeFromPool<Bullet>(PoolName::Bullet)) {
        const GunLevelData& row = *gunCurrentLevelData;
        bullet->GetObject().SetPosition(shot->origin);
        bool isCritical = false;
        const float damage = RollDamage(isCritical);
        const int penetration =
            CombatUtility::CalcPenetration(row.penetration, _playerCombatNumericBox->extraPenetration);
        bullet->Init(BulletOwner::Player, damage, kBulletSpeed, row.accuracy, shot->aim, penetration, isCritical);
    }
    EndShot(*shot);
}

std::optional<GunBase::Shot> GunBase::BeginShot() {
    // The search for an enemy runs only when the gun could fire, and without a target no round is
    // spent and no sound is played.
    const Object* target = CanShoot() ? GetNearestVisibleEnemy() : nullptr;
    if (!target) return std::nullopt;

    if (!hasInfiniteAmmo) --currentBulletCount;
    // Comes after the count has changed, so that listeners read the new number.
    EventManager::TriggerEvent(GameEvents::OnPlayerBulletChanged, this, EventArgs::Empty());
    if (const auto sound = FireSound(gunData.gunType)) AudioManager::Instance()->PlaySFX(*sound, 1);

    const Vec2 muzzle = (bulletSpawnPoint ? *bulletSpawnPoint : GetObject()).Position();
    // The origin need not be the muzzle, so the aim is measured from the origin; taken from the
    // muzzle, it could miss the target.
    const Vec2 origin = ShotOrigin(HolderPosition(), muzzle, target->Position());
    return Shot{origin, Normalized(target->Position() - origin)};
}

void GunBase::EndShot(const Shot& shot) {
    PlayRecoilAnimation(shot.aim);
    lastShootTime = Time::Now();
    SetWeaponState(WeaponState::ShotFire, false);
    // With infinite ammo the count may still be 0 from before; CanReload then refuses.
    if (currentBulletCount <= 0) Reload();
}

bool GunBase::CanReload() const {
    return !hasInfiniteAmmo && !isReloading && weaponState != WeaponState::Roading &&
           currentBulletCount < GetAmmoCapacity();
}

void GunBase::Reload() {
    if (!CanReload()) return;
    // Set before the routine starts, so that a second call during the wait is turned away by
    // CanReload.
    isReloading = true;
    SetWeaponState(WeaponState::Roading, false);
    AudioManager::Instance()->PlaySFX(AudioKey::换弹音效, 1);
    EventManager::TriggerEvent(GameEvents::OnPlayerReloadStarted, this, EventArgs::Empty());
    Start(ReloadRoutine());
}

Routine GunBase::ReloadRoutine() {
    co_await Seconds{GetReloadTime()};
    // The capacity is read after the wait, so a magazine bonus gained meanwhile counts. Rounds
    // that were left are not added: 3 left of 12 becomes 12.
    currentBulletCount = GetAmmoCapacity();
    isReloading = false;
    EventManager::TriggerEvent(GameEvents::OnPlayerReloadFinished, this, EventArgs::Empty());
    EventManager::TriggerEvent(GameEvents::OnPlayerBulletChanged, this, EventArgs::Empty());
    SetWeaponStateAfterAnimation();
}

void GunBase::EnableInfiniteAmmo() {
    // From here on BeginShot leaves the count alone, and CanShoot accepts even an empty magazine.
    hasInfiniteAmmo = true;
    if (std::exchange(isReloading, false)) SetWeaponStateAfterAnimation();
    Log::Info("无限弹匣技能已激活");
}

void GunBase::DisableInfiniteAmmo() {
    hasInfiniteAmmo = false;
    Log::Info("无限弹匣技能已禁用");
}

void GunBase::SetInfiniteAmmo(bool infinite) { infinite ? EnableInfiniteAmmo() : DisableInfiniteAmmo(); }

} // namespace holdout

/*
 * Fires one shot as a cone of pellets, each a pooled bullet with its own damage roll, direction
 * and speed. `BeginShot` decides whether there is a shot at all, and `EndShot` closes it after the
 * pellets. `PelletRow` supplies their number and damage scale for the gun's level.
 */
#include "battle/units/ShotGun.h"

#include "battle/combat/CombatNumericBox.h"
#include "battle/units/Bullet.h"
#include "battle/units/LevelRow.h"
#include "battle/units/Pooled.h"

namespace holdout {
namespace {

constexpr int kDefaultPellets = 6;
/// A pellet is up to this fraction faster or slower than a bullet.
constexpr float kSpeedJitter = 0.05f;

} // namespace

ShotgunLevelData ShotGun::PelletRow() const {
    const auto& rows = gunData.shotgunLevelData;
    if (rows.empty()) return {.shotgunPelletCount = kDefaultPellets};
    const int level = gunCurrentLevelData->level;
    const auto row = std::ranges::find(rows, level, &ShotgunLevelData::level);
    // The exact level wins; only when no row has it does `LevelRow` choose.
    return row != rows.end() ? *row : LevelRow(rows, level);
}

void ShotGun::Shoot() {
    const auto shot = BeginShot();
    if (!shot) return;
    const GunLevelData& row = *gunCurrentLevelData;
    const ShotgunLevelData pellets = PelletRow();
    const float coneDegrees = row.accuracy;
    for (int i = 0; i < pellets.shotgunPelletCount + _playerCombatNumericBox->extraBullet; ++i) {
        auto* bullet = TakeFromPool<Bullet>(PoolName::Bullet);
        // An empty pool costs a pellet, not the shot.
        if (!bullet) continue;
        bullet->GetObject().SetPosition(shot->origin);
        bool isCritical = false;
        const float damage = pellets.shotgunPelletDamageScale * RollDamage(isCritical);
        // The accuracy is half the cone: 10 lets pellets stray 10 degrees to either side, 20 in
        // all.
        const Vec2 direction = Rotated(shot->aim, Random::Float(-coneDegrees, coneDegrees));
        const float speed = kBulletSpeed * Random::Float(1 - kSpeedJitter, 1 + kSpeedJitter);
        bullet->Init(BulletOwner::Player, damage, speed, row.accuracy, direction, row.penetration, isCritical);
    }
    EndShot(*shot);
}

} // namespace holdout

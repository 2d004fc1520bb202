/*
 * Loads a turret's damage, fire rate and range for its current level and changes the picture of
 * its base to match. `UpdateValue` does both, so the picture follows each upgrade.
 */
#include "battle/units/TurretTowerBase.h"

#include "data/GameConfig.h"

namespace holdout {

void TurretTowerBase::UpdateValue() {
    const TurretTowerLevelData& row = ProfileRow(towerData->turretTowerLevelData);
    _damage = ForCurrentLevel(row.damage_1, row.damage_2, row.damage_3);
    _fireRate = ForCurrentLevel(row.attackInterval_1, row.attackInterval_2, row.attackInterval_3);
    _attackRange = ForCurrentLevel(row.attackRange_1, row.attackRange_2, row.attackRange_3);
    UpdateBaseSprite();
}

void TurretTowerBase::UpdateBaseSprite() {
    const SpritesConfig* config = GameConfig::SpritesConfig();
    if (!config || !_turretBaseRenderer) return;
    const auto& bases = config->uiSprites.turretBaseSprites;
    const auto base = std::ranges::find(bases, towerData->towerName, &TurretBaseSprites::towerName);
    // A tower without an entry, or a level without a sprite, keeps the picture it had.
    if (base == bases.end()) return;
    const Sprite* sprite =
        ForCurrentLevel(base->turretBaseSprite_lv1, base->turretBaseSprite_lv2, base->turretBaseSprite_lv3);
    if (sprite) _turretBaseRenderer->sprite = sprite;
}

} // namespace holdout

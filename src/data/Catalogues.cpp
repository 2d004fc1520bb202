/*
 * Finds catalogue rows by their enum value and answers null when none matches, which callers must
 * expect.
 */
#include "data/Catalogues.h"

#include "data/FindRow.h"

namespace holdout {

const Sprite* UISprites::GetGunSpriteByEnum(GunName name) const {
    if (const auto* entry = FindRow(gunSprites, &GunSprites::gunName, name)) return entry->gunSprite;
    // Warns only if the table has rows, so an empty catalogue does not log at every lookup.
    if (!gunSprites.empty()) Log::Warning("未找到GunName为 '{0}' 的Sprite", name);
    return nullptr;
}

const Sprite* UISprites::GetTowerSpriteByEnum(TowerName name) const {
    // In tower rows, too, the picture's field is called gunSprite.
    if (const auto* entry = FindRow(towerSprites, &TowerSprites::towerName, name)) return entry->gunSprite;
    if (!towerSprites.empty()) Log::Warning("未找到TowerName为 '{0}' 的Sprite", name);
    return nullptr;
}

// Unlike the sprite lookups, the two skeleton lookups log nothing themselves on a miss.
const GunSkeletonDataConfig* SkeletonDataConfigAsset::GetGunSkeletonDataConfigByGunName(GunName name) const {
    return FindRow(gunSkeletonDataConfigs, &GunSkeletonDataConfig::gunName, name);
}

const ZombieSkeletonDataConfig*
SkeletonDataConfigAsset::GetZombieSkeletonDataConfigByZombieName(ZombieName name) const {
    return FindRow(zombieSkeletonDataConfigs, &ZombieSkeletonDataConfig::zombieName, name);
}

} // namespace holdout

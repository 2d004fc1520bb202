// The catalogues that map the game's names to pictures, templates, pools, skeletons and sounds. Any of their
// resources may be null.
#pragma once

#include "data/Enums.h"
#include "framework/AssetTypes.h"

#include <span>
#include <vector>

namespace holdout {

/// The pieces of a gun or tower card in one colour.
struct UIItemColorSprites {
    const Sprite* head = nullptr;
    const Sprite* bg = nullptr;
    const Sprite* textPanel = nullptr;
    const Sprite* fill = nullptr;
};
BOOST_DESCRIBE_STRUCT(UIItemColorSprites, (), (head, bg, textPanel, fill))

struct GunSprites {
    GunName gunName{};
    const Sprite* gunSprite = nullptr;
};
BOOST_DESCRIBE_STRUCT(GunSprites, (), (gunName, gunSprite))

struct TowerSprites {
    TowerName towerName{};
    const Sprite* gunSprite = nullptr; ///< the tower's picture
};
BOOST_DESCRIBE_STRUCT(TowerSprites, (), (towerName, gunSprite))

/// What a turret stands on at each level reached within a battle.
struct TurretBaseSprites {
    TowerName towerName{};
    const Sprite* turretBaseSprite_lv1 = nullptr;
    const Sprite* turretBaseSprite_lv2 = nullptr;
    const Sprite* turretBaseSprite_lv3 = nullptr;
};
BOOST_DESCRIBE_STRUCT(TurretBaseSprites, (),
                      (towerName, turretBaseSprite_lv1, turretBaseSprite_lv2, turretBaseSprite_lv3))

/// The pictures and colours that screens choose between at run time. A list "by quality" has Green at index 0.
struct UISprites {
    const Sprite* coinIcon = nullptr;
    const Sprite* diamondIcon = nullptr;
    const Sprite* energyIcon = nullptr;
    const Sprite* normalTicketIcon = nullptr;
    const Sprite* silverIcon = nullptr;
    const Sprite* advancedTicketIcon = nullptr;
    const Sprite* characterExperienceIcon = nullptr;
    const Sprite* adIcon = nullptr;

    // The three progress chests, taken and not.
    const Sprite* fragmentFirstReceivedIcon = nullptr;
    const Sprite* fragmentFirstUnreceivedIcon = nullptr;
    const Sprite* fragmentHalfReceivedIcon = nullptr;
    const Sprite* fragmentHalfUnreceivedIcon = nullptr;
    const Sprite* fragmentFullReceivedIcon = nullptr;
    const Sprite* fragmentFullUnreceivedIcon = nullptr;

    // The tabs of the tasks screen.
    const Sprite* dailyWeekUnclickedIcon = nullptr;
    const Sprite* dailyWeekClickedIcon = nullptr;
    Color dailyWeekUnclickedTextColor;
    Color dailyWeekUnclickedTextStrokeColor;
    Color dailyWeekClickedTextColor;
    Color dailyWeekClickedTextStrokeColor;

    std::vector<UIItemColorSprites> qualitySprites;      ///< a locked card, then Green to Red
    std::vector<const Sprite*> daliyQualitySprites;      ///< cell backgrounds by quality
    std::vector<const Sprite*> daliyQualityShardSprites; ///< fragment icons by quality

    // The faces of the single-draw button: ticket, video, videos used up.
    const Sprite* singleDrawIconButton = nullptr;
    const Sprite* useAdIconButton = nullptr;
    const Sprite* unuseAdIconButton = nullptr;

    const Sprite* buyCoinByDiamondSupplyItemIcon = nullptr;
    const Sprite* buyEnergyByDiamondSupplyItemIcon = nullptr;
    const Sprite* buyNormalTicketSupplyItemIcon = nullptr;
    const Sprite* buyAdvancedTicketSupplyItemIcon = nullptr;

    const Sprite* gunUnlockedIcon = nullptr;         ///< the lock of a card whose fragments would unlock it
    std::vector<const Sprite*> gunBorderInfoSprites; ///< around a number that is equal, higher, lower
    std::vector<const Sprite*> gunTypeSprites;       ///< by GunType
    std::vector<GunSprites> gunSprites;              ///< in code order

    // By quality: the upgrade popups' pieces and outline, and the bonus cards' highlight.
    std::vector<const Sprite*> gunInfoGunTypeBgSprites;
    std::vector<const Sprite*> gunInfoFillBgSprites;
    std::vector<const Sprite*> gunInfoFillSprites;
    std::vector<Color> gunInfoFillBgColors;
    std::vector<Color> gunInfoFillBgHighlightColors;

    std::vector<const Sprite*> towerTypeSprites; ///< by TowerType
    std::vector<TowerSprites> towerSprites;
    std::vector<TurretBaseSprites> turretBaseSprites;

    // Laid over the battle on Normal and on Hard.
    const Sprite* normalDifficultyFilter = nullptr;
    const Sprite* advancedDifficultyFilter = nullptr;

    // The first entry's picture; null, with a warning, when the list has entries but none of that name.
    const Sprite* GetGunSpriteByEnum(GunName name) const;
    const Sprite* GetTowerSpriteByEnum(TowerName name) const;
};
BOOST_DESCRIBE_STRUCT(UISprites, (),
                      (coinIcon, diamondIcon, energyIcon, normalTicketIcon, silverIcon, advancedTicketIcon,
                       characterExperienceIcon, adIcon, fragmentFirstReceivedIcon, fragmentFirstUnreceivedIcon,
                       fragmentHalfReceivedIcon, fragmentHalfUnreceivedIcon, fragmentFullReceivedIcon,
                       fragmentFullUnreceivedIcon, dailyWeekUnclickedIcon, dailyWeekClickedIcon,
                       dailyWeekUnclickedTextColor, dailyWeekUnclickedTextStrokeColor, dailyWeekClickedTextColor,
                       dailyWeekClickedTextStrokeColor, qualitySprites, daliyQualitySprites, daliyQualityShardSprites,
                       singleDrawIconButton, useAdIconButton, unuseAdIconButton, buyCoinByDiamondSupplyItemIcon,
                       buyEnergyByDiamondSupplyItemIcon, buyNormalTicketSupplyItemIcon, buyAdvancedTicketSupplyItemIcon,
                       gunUnlockedIcon, gunBorderInfoSprites, gunTypeSprites, gunSprites, gunInfoGunTypeBgSprites,
                       gunInfoFillBgSprites, gunInfoFillSprites, gunInfoFillBgColors, gunInfoFillBgHighlightColors,
                       towerTypeSprites, towerSprites, turretBaseSprites, normalDifficultyFilter,
                       advancedDifficultyFilter))

/// From a list that starts with green; null when it is too short.
inline const Sprite* SpriteOfQuality(const std::vector<const Sprite*>& sprites, Quality quality) {
    const auto index = static_cast<std::size_t>(ToInt(quality) - 1);
    return index < sprites.size() ? sprites[index] : nullptr;
}

struct SpritesConfig {
    UISprites uiSprites;
};
BOOST_DESCRIBE_STRUCT(SpritesConfig, (), (uiSprites))

struct TowerPrefab {
    TowerName towerName{};
    const Template* prefab = nullptr;
};
BOOST_DESCRIBE_STRUCT(TowerPrefab, (), (towerName, prefab))

struct GunPrefab {
    GunName gunName{};
    const Template* prefab = nullptr;
};
BOOST_DESCRIBE_STRUCT(GunPrefab, (), (gunName, prefab))

struct PrefabConfig {
    std::vector<TowerPrefab> towerPrefabs;
    std::vector<GunPrefab> gunPrefabs;
    const Template* playerPrefab = nullptr;
    const Template* bulletPrefab = nullptr;
    const Template* towerCellPrefab = nullptr;
    const Template* rewardItemPrefab = nullptr;
};
BOOST_DESCRIBE_STRUCT(PrefabConfig, (),
                      (towerPrefabs, gunPrefabs, playerPrefab, bulletPrefab, towerCellPrefab, rewardItemPrefab))

struct PoolConfig {
    PoolName poolName{};
    const Template* prefab = nullptr;
    int initialSize = 1;
    int maxSize = 50; ///< the most objects that the pool ever makes, the initial ones included
    bool expandable = true;
};
BOOST_DESCRIBE_STRUCT(PoolConfig, (), (poolName, prefab, initialSize, maxSize, expandable))

struct PoolConfigAsset {
    std::vector<PoolConfig> poolConfig;
};
BOOST_DESCRIBE_STRUCT(PoolConfigAsset, (), (poolConfig))

struct GunSkeletonDataConfig {
    GunName gunName{};
    const SkeletonData* skeletonData = nullptr;
};
BOOST_DESCRIBE_STRUCT(GunSkeletonDataConfig, (), (gunName, skeletonData))

struct ZombieSkeletonDataConfig {
    ZombieName zombieName{};
    const SkeletonData* skeletonData = nullptr;
};
BOOST_DESCRIBE_STRUCT(ZombieSkeletonDataConfig, (), (zombieName, skeletonData))

struct SkeletonDataConfigAsset {
    std::vector<GunSkeletonDataConfig> gunSkeletonDataConfigs;
    std::vector<ZombieSkeletonDataConfig> zombieSkeletonDataConfigs;
    const SkeletonData* zombieHitEffectSkeletonData = nullptr;
    const SkeletonData* wallHitEffectSkeletonData = nullptr;

    // The first entry of that name, or null.
    const GunSkeletonDataConfig* GetGunSkeletonDataConfigByGunName(GunName name) const;
    const ZombieSkeletonDataConfig* GetZombieSkeletonDataConfigByZombieName(ZombieName name) const;
};
BOOST_DESCRIBE_STRUCT(SkeletonDataConfigAsset, (),
                      (gunSkeletonDataConfigs, zombieSkeletonDataConfigs, zombieHitEffectSkeletonData,
                       wallHitEffectSkeletonData))

struct AudioConfig {
    AudioKey audioKey{};
    const AudioClip* audioClip = nullptr;

    static std::span<const AudioKey> GetAvailableAudioKeys() { return EnumValues<AudioKey>(); }
};
BOOST_DESCRIBE_STRUCT(AudioConfig, (), (audioKey, audioClip))

struct AudioConfigAsset {
    std::vector<AudioConfig> audioConfigs;
};
BOOST_DESCRIBE_STRUCT(AudioConfigAsset, (), (audioConfigs))

} // namespace holdout

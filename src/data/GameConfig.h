#pragma once

#include "data/BasicGameConfig.h"
#include "data/Catalogues.h"
#include "data/LevelConfig.h"
#include "data/RewardTables.h"
#include "data/UnitData.h"
#include "framework/OrderedMap.h"

#include <span>

namespace holdout {

struct OneOutOfThreeConfig;

/// The registry of the configuration in assets/config/. Rows belong to their assets, which live for the whole process,
/// so pointers to them may be kept. A missing or malformed asset leaves its table empty or its pointer null.
/// The functions load on first use; the fields are filled from then on, and in the game from the boot screen on.
class GameConfig {
public:
    static inline std::span<const DailyShopData> dailyShopDatas;
    static inline std::span<const PlayerLevelData> playerLevelDatas;
    static inline OrderedMap<ZombieName, const ZombieData*> zombieDatas;
    static inline std::span<const TreasureBoxLevelData> treasureBoxLevelDatas;
    static inline const holdout::SpritesConfig* spritesConfig = nullptr;
    static inline const holdout::PrefabConfig* prefabConfig = nullptr;
    static inline const holdout::BasicGameConfig* basicGameConfig = nullptr;
    static inline const LevelConfigAsset* levelConfig = nullptr;
    static inline const AudioConfigAsset* audioConfigAsset = nullptr;
    static inline const PoolConfigAsset* poolConfigAsset = nullptr;
    static inline OrderedMap<GunName, const GunData*> gunDatas;
    static inline OrderedMap<TowerName, const TowerData*> towerDatas; ///< keyed by the row's id
    static inline const SkeletonDataConfigAsset* skeletonDataConfigAsset = nullptr;
    static inline const SignInConfigAsset* signInConfigAsset = nullptr;
    static inline const SevenDayConfigAsset* sevenDayConfigAsset = nullptr;
    static inline const TaskConfigAsset* taskConfigAsset = nullptr;
    static inline const holdout::OneOutOfThreeConfig* oneOutOfThreeConfig = nullptr;
    static inline const ShareRewardConfigAsset* shareRewardConfigAsset = nullptr;

    /// The bonuses are made of the battle's operators, which this layer cannot see, so the application sets their
    /// loader before the first load. While it is unset, oneOutOfThreeConfig stays null.
    static inline const holdout::OneOutOfThreeConfig* (*oneOutOfThreeLoader)(std::string_view name) = nullptr;

    /// Replaces every table with a newly built one.
    static void LoadConfig();
    static void EnsureLoaded() {
        if (!_loaded) LoadConfig();
    }

    // Null when there is no such row.
    static const GunData* GetGunData(GunName name) { return GunDatas().ValueOr(name); }
    static const TowerData* GetTowerData(TowerName name) { return TowerDatas().ValueOr(name); }
    static const ZombieData* GetZombieData(ZombieName name) { return ZombieDatas().ValueOr(name); }

    /// The economy's settings, or their defaults while the asset is missing.
    static const holdout::BasicGameConfig& Economy();
    /// The screens' pictures and colours; an empty catalogue while the asset is missing.
    static const UISprites& Sprites();

    static const OrderedMap<GunName, const GunData*>& GunDatas() { return Loaded(gunDatas); }
    static const OrderedMap<TowerName, const TowerData*>& TowerDatas() { return Loaded(towerDatas); }
    static const OrderedMap<ZombieName, const ZombieData*>& ZombieDatas() { return Loaded(zombieDatas); }
    static std::span<const DailyShopData> DailyShopDatas() { return Loaded(dailyShopDatas); }
    static std::span<const PlayerLevelData> PlayerLevelDatas() { return Loaded(playerLevelDatas); }
    static std::span<const TreasureBoxLevelData> TreasureBoxLevelDatas() { return Loaded(treasureBoxLevelDatas); }
    static const holdout::SpritesConfig* SpritesConfig() { return Loaded(spritesConfig); }
    static const holdout::PrefabConfig* PrefabConfig() { return Loaded(prefabConfig); }
    static const holdout::BasicGameConfig* BasicGameConfig() { return Loaded(basicGameConfig); }
    static const LevelConfigAsset* LevelConfig() { return Loaded(levelConfig); }
    static const PoolConfigAsset* PoolConfig() { return Loaded(poolConfigAsset); }
    static const SkeletonDataConfigAsset* SkeletonDataConfig() { return Loaded(skeletonDataConfigAsset); }
    static const AudioConfigAsset* AudioConfig() { return Loaded(audioConfigAsset); }
    static const SignInConfigAsset* SignInConfig() { return Loaded(signInConfigAsset); }
    static const SevenDayConfigAsset* SevenDayConfig() { return Loaded(sevenDayConfigAsset); }
    static const TaskConfigAsset* TaskConfig() { return Loaded(taskConfigAsset); }
    static const holdout::OneOutOfThreeConfig* OneOutOfThreeConfig() { return Loaded(oneOutOfThreeConfig); }
    static const ShareRewardConfigAsset* ShareRewardConfig() { return Loaded(shareRewardConfigAsset); }

private:
    template <class Table>
    static const Table& Loaded(Table& table) {
        EnsureLoaded();
        return table;
    }

    static inline bool _loaded = false;
};

} // namespace holdout

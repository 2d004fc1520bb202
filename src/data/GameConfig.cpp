/*
 * Fills the registry's static fields from the assets in a single pass. Assets used whole become
 * pointers, and assets that hold a list become spans or ordered maps that point into the asset's
 * own rows, so the rows are not copied. An asset that fails to load is logged and the pass goes
 * on. The accessors start the pass on first use, and Economy and Sprites also replace a null
 * pointer with a static default object.
 */
#include "data/GameConfig.h"

#include "framework/ResourceLoader.h"

namespace holdout {
namespace {

/// An asset's resource name, and what the registry calls it in messages.
struct Source {
    std::string_view asset;
    std::string_view label;
};

void ReportMissing(Source source) { Log::Error("未找到 {}（Resources/{}.asset）。", source.label, source.asset); }

template <class Asset>
void LoadObject(const Asset*& field, Source source) {
    // Assigned even when the load fails, so a repeated LoadConfig does not keep the pointer from
    // the previous pass.
    field = Welk::ResourceLoader::Load<Asset>(source.asset);
    if (!field) ReportMissing(source);
}

template <class Asset, class Row>
std::span<const Row> LoadRows(std::vector<Row> Asset::*list, Source source) {
    const Asset* asset = Welk::ResourceLoader::Load<Asset>(source.asset);
    // An asset that loads but has no rows is reported like a missing one.
    if (asset && !(asset->*list).empty()) return asset->*list;
    ReportMissing(source);
    return {};
}

/// A later row with the same key replaces the earlier one, in its place.
template <class Key, class Row, class Field>
OrderedMap<Key, const Row*> IndexBy(std::span<const Row> rows, Field Row::*key) {
    // The map keeps addresses of the rows, so it must not outlive the vector behind the span. The
    // cast allows the row's field to have another type than the key.
    OrderedMap<Key, const Row*> index;
    for (const Row& row : rows) index[static_cast<Key>(row.*key)] = &row;
    return index;
}

} // namespace

void GameConfig::LoadConfig() {
    // Set before the work, so that an accessor called during the pass returns the field as it
    // stands instead of starting the pass again. It also means that failed assets are not retried
    // on later accesses.
    _loaded = true;
    LoadObject(spritesConfig, {"SpritesConfig", "SpritesConfig"});
    LoadObject(prefabConfig, {"PrefabConfig", "PrefabConfig"});
    LoadObject(basicGameConfig, {"BasicGameConfig", "BasicGameConfig"});
    gunDatas =
        IndexBy<GunName>(LoadRows(&GunConfigAsset::gunDatas, {"GunConfigAsset", "GunConfig"}), &GunData::gunName);
    towerDatas = IndexBy<TowerName>(LoadRows(&TowerConfigAsset::towerDatas, {"TowerConfigAsset", "TowerConfig"}),
                                    &TowerData::id);
    dailyShopDatas = LoadRows(&DailyShopConfigAsset::dailyShopDatas, {"DailyShopConfigAsset", "DailyShopConfig"});
    playerLevelDatas =
        LoadRows(&PlayerLevelConfigAsset::playerLevelDatas, {"PlayerLevelConfigAsset", "PlayerLevelConfig"});
    zombieDatas = IndexBy<ZombieName>(LoadRows(&ZombieConfigAsset::zombieDatas, {"ZombieConfigAsset", "ZombieConfig"}),
                                      &ZombieData::zombieName);
    treasureBoxLevelDatas =
        LoadRows(&TreasureBoxConfigAsset::treasureBoxLevelDatas, {"TreasureBoxConfigAsset", "TreasureBoxConfig"});
    LoadObject(levelConfig, {"LevelConfigAsset", "LevelConfig"});
    LoadObject(audioConfigAsset, {"AudioConfigAsset", "AudioConfig"});
    LoadObject(poolConfigAsset, {"PoolConfigAsset", "PoolConfig"});
    LoadObject(skeletonDataConfigAsset, {"SkeletonDataConfigAsset", "SkeletonDataConfig"});
    LoadObject(signInConfigAsset, {"SignInConfigAsset", "SignInConfig"});
    LoadObject(sevenDayConfigAsset, {"SevenDayConfigAsset", "SevenDayConfig"});
    LoadObject(taskConfigAsset, {"TaskConfigAsset", "TaskConfig"});
    // Goes through the application's function instead of LoadObject, so a null result is not
    // reported here.
    oneOutOfThreeConfig = oneOutOfThreeLoader ? oneOutOfThreeLoader("OneOutOfThreeConfig") : nullptr;
    LoadObject(shareRewardConfigAsset, {"ShareRewardConfigAsset", "ShareRewardConfig"});
}

const BasicGameConfig& GameConfig::Economy() {
    // The qualifier is needed because inside GameConfig the bare name means the accessor function,
    // not the type.
    static const holdout::BasicGameConfig kDefaults;
    // The accessor is called first because it triggers loading; only then is the field read.
    return BasicGameConfig() ? *basicGameConfig : kDefaults;
}

const UISprites& GameConfig::Sprites() {
    static const UISprites kNone;
    return SpritesConfig() ? spritesConfig->uiSprites : kNone;
}

} // namespace holdout

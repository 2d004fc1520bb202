#include "framework/ResourceLoader.h"
#include "playtest/check/ConfigRules.h"

namespace holdout {

ConfigTables ConfigTables::Load(std::vector<std::string>& problems) {
    ConfigTables tables;
    const auto load = [&]<class Asset>(Asset& copy, std::string_view name) {
        if (const Asset* asset = Welk::ResourceLoader::Load<Asset>(name)) {
            copy = *asset;
            return;
        }
        const std::string file = fmt::format("config/{}.json", name);
        const auto& lines = MalformedAssets();
        const auto why = std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(file); });
        problems.push_back(why == lines.end() ? file + ": is missing" : *why);
    };
    load(tables.basic, "BasicGameConfig");
    load(tables.guns, "GunConfigAsset");
    load(tables.towers, "TowerConfigAsset");
    load(tables.zombies, "ZombieConfigAsset");
    load(tables.playerLevels, "PlayerLevelConfigAsset");
    load(tables.levels, "LevelConfigAsset");
    load(tables.shop, "DailyShopConfigAsset");
    load(tables.boxes, "TreasureBoxConfigAsset");
    load(tables.signIn, "SignInConfigAsset");
    load(tables.sevenDay, "SevenDayConfigAsset");
    load(tables.share, "ShareRewardConfigAsset");
    load(tables.tasks, "TaskConfigAsset");
    load(tables.sprites, "SpritesConfig");
    load(tables.prefabs, "PrefabConfig");
    load(tables.pools, "PoolConfigAsset");
    load(tables.skeletons, "SkeletonDataConfigAsset");
    load(tables.audio, "AudioConfigAsset");
    return tables;
}

} // namespace holdout

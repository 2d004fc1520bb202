/*
 * Loads the configuration tables from the shipped assets and from a temporary folder with broken,
 * missing and doubled rows, then reads them back through the static lookups. The folder has to be
 * chosen before LoadConfig, which fills the tables that the lookups share. Captured log lines show
 * which faults are reported.
 */
#include "data/GameConfig.h"

#include "engine/storage/Assets.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace holdout {
namespace {

using namespace testing;

TEST(GameConfig, TheShippedTablesLoadOnFirstUseAndRowsSurviveAReload) {
    const test::LogCapture log;
    // No load precedes this lookup, so it has to trigger one itself.
    const GunData* gun = GameConfig::GetGunData(GunName::AK47);
    ASSERT_TRUE(gun);
    const PlayerLevelData* level = GameConfig::playerLevelDatas.data();
    // Row pointers taken earlier must survive this, so the rows have to stay at their addresses.
    GameConfig::LoadConfig();
    EXPECT_EQ(GameConfig::GetGunData(GunName::AK47), gun);
    EXPECT_EQ(GameConfig::playerLevelDatas.data(), level);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(GameConfig, KeysItsRowsAndGoesOnPastMissingAndMalformedAssets) {
    const test::TempFolder folder;
    Assets::SetFolder(folder.Path());
    folder.Write("config/BasicGameConfig.json", R"({"energyMax": 99, "energyRefillTime": 0})");
    // Guns go by gunName: the null row is skipped, and the second AWM replaces the first, which
    // leaves id 3.
    folder.Write("config/GunConfigAsset.json", R"({"gunDatas": [{"gunName": "AWM", "id": 1}, null, {"gunName": "AK47"},
                                                                {"gunName": "AWM", "id": 3}]})");
    // Towers go by id instead: code 2 is 捕兽夹, so the row is found there and not under its
    // towerName.
    folder.Write("config/TowerConfigAsset.json", R"({"towerDatas": [{"towerName": "尖刺陷阱", "id": 2}]})");
    folder.Write("config/ShareRewardConfigAsset.json", "{}");
    const test::LogCapture log;
    GameConfig::LoadConfig();

    EXPECT_THAT(GameConfig::gunDatas, ElementsAre(Pair(GunName::AWM, Field(&GunData::id, 3)), Pair(GunName::AK47, _)));
    EXPECT_FALSE(GameConfig::GetTowerData(TowerName::尖刺陷阱));
    EXPECT_TRUE(GameConfig::GetTowerData(TowerName::捕兽夹));
    // One value out of range rejects the whole asset, so energyMax is the fallback 20 and not 99.
    EXPECT_FALSE(GameConfig::basicGameConfig);
    EXPECT_EQ(GameConfig::Economy().energyMax, 20);
    EXPECT_FALSE(GameConfig::levelConfig);
    EXPECT_TRUE(GameConfig::shareRewardConfigAsset);
    EXPECT_THAT(log.errors, IsSupersetOf({"config/BasicGameConfig.json: energyRefillTime: must be above 0",
                                          "资源未找到: ZombieConfigAsset",
                                          "未找到 ZombieConfig（Resources/ZombieConfigAsset.asset）。"}));
}

TEST(LevelConfigAsset, UsesALevelsFirstRowAndEasyForAnUnknownDifficulty) {
    const LevelConfigAsset asset{{{.levelName = LevelName::第二关}, {.levelName = LevelName::第二关}}};
    const DifficultyRewardConfig& first = asset.levelConfigs[0].difficultyRewardConfigs;
    EXPECT_EQ(asset.GetDifficultyConfig(LevelName::第二关, Difficulty::Hard), &first.hardDiffcultyConfig);
    EXPECT_EQ(asset.GetDifficultyConfig(LevelName::第二关, Difficulty{7}), &first.easyDiffcultyConfig);
    EXPECT_EQ(asset.GetDifficultyConfig(LevelName::第一关, Difficulty::Easy), nullptr);
}

TEST(UISprites, WarnsOfAGunWithoutAPictureUnlessThereIsNoList) {
    const test::LogCapture log;
    UISprites sprites;
    // An empty list gives null without a warning, so the one warning expected below comes from the
    // second lookup.
    EXPECT_FALSE(sprites.GetGunSpriteByEnum(GunName::巴雷特));
    sprites.gunSprites = {{GunName::AK47}};
    EXPECT_FALSE(sprites.GetGunSpriteByEnum(GunName::巴雷特));
    EXPECT_THAT(log.warnings, ElementsAre("未找到GunName为 '巴雷特' 的Sprite"));
}

} // namespace
} // namespace holdout

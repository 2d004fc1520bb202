/*
 * Tests the checker of the game's config tables from both sides. The shipped tables must pass
 * without a complaint, and then one edit at a time is made to a copy to see that the matching rule
 * speaks up. A second test gives the checker a temporary folder with missing, malformed and
 * unresolvable entries and compares the messages.
 */
#include "playtest/check/ConfigRules.h"

#include "engine/storage/Assets.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace holdout {
namespace {

using namespace testing;
using Problems = std::vector<std::string>;
using T = ConfigTables;

TEST(ConfigRules, TheShippedTablesKeepThemAndEachBreachIsNamed) {
    Problems problems;
    // Loading reports into the same list as the rules, so the assertion below covers both. It has
    // to stop the test, because the breaches mean something only when the starting tables have no
    // problems.
    const T shipped = T::Load(problems);
    CheckConfigRules(shipped, problems);
    ASSERT_THAT(problems, IsEmpty());

    // Pairs a part of the expected message with an edit that provokes it. Indexes and pop_back
    // rely on the order of the shipped rows: the last gun must be UMP_46 and the last sign-in day
    // 第十五天. Some edits work indirectly: clearing the weekly tasks leaves no source of activity, so
    // the complaint names the first reward's threshold.
    const std::pair<const char*, void (*)(T&)> breaches[] = {
        {"GunConfigAsset.json: gunDatas[2].id", [](T& t) { t.guns.gunDatas[2].id = 9; }},
        {"gunDatas: has 0 rows for UMP_46", [](T& t) { t.guns.gunDatas.pop_back(); }},
        {"gunDatas[4].gunType", [](T& t) { t.guns.gunDatas[4].gunType = GunType::Rifle; }},
        {"gunDatas[4].gunLevelDatas[0]: the unlock",
         [](T& t) { t.guns.gunDatas[4].gunLevelDatas[0].fragmentsRequired = 4; }},
        {"gunLevelDatas[3]: must be number 4", [](T& t) { t.guns.gunDatas[0].gunLevelDatas[3].level = 5; }},
        {"gunLevelDatas[1].accuracy", [](T& t) { t.guns.gunDatas[0].gunLevelDatas[1].accuracy = 7; }},
        {"gunLevelDatas[1].penetration", [](T& t) { t.guns.gunDatas[0].gunLevelDatas[1].penetration = 0; }},
        {"gunDatas[6].shotgunLevelData", [](T& t) { t.guns.gunDatas[6].shotgunLevelData.clear(); }},
        {"towerDatas[0].id", [](T& t) { t.towers.towerDatas[0].id = 2; }},
        {"towerDatas: none is Red",
         [](T& t) {
             // Lowers whatever ranks above Gold to Gold and leaves the lesser qualities alone, so
             // that no Red tower remains.
             for (auto& tower : t.towers.towerDatas) tower.quality = std::min(tower.quality, Quality::Gold);
         }},
        {"trapTowerLevelData[0].attackInterval_2",
         [](T& t) { t.towers.towerDatas[0].trapTowerLevelData[0].attackInterval_2 = 0; }},
        {"zombieDatas[1].speed", [](T& t) { t.zombies.zombieDatas[1].speed = 0; }},
        {"playerLevelDatas[0].damagePercent", [](T& t) { t.playerLevels.playerLevelDatas[0].damagePercent = 5; }},
        {"playerLevelDatas[0].criticalDamage", [](T& t) { t.playerLevels.playerLevelDatas[0].criticalDamage = 0; }},
        {"playerLevelDatas[0].moreCoin", [](T& t) { t.playerLevels.playerLevelDatas[0].moreCoin = 1; }},
        {"levelConfigs[0]: must be the tutorial",
         [](T& t) { std::swap(t.levels.levelConfigs[0], t.levels.levelConfigs[1]); }},
        {"hardDiffcultyConfig.zombieHealthMultiply",
         [](T& t) { t.levels.levelConfigs[3].difficultyRewardConfigs.hardDiffcultyConfig = {}; }},
        {"dailyShopDatas[0]: Red has no price", [](T& t) { t.shop.dailyShopDatas[0].redPrice = 0; }},
        {"[1].rareTreasureBoxData", [](T& t) { t.boxes.treasureBoxLevelDatas[1].rareTreasureBoxData = {}; }},
        {"dailyTask.tasks[1].id: is taken",
         [](T& t) { t.tasks.dailyTask.tasks[1].id = t.tasks.dailyTask.tasks[0].id; }},
        {"weekTask.rewards[0].requiredActivity", [](T& t) { t.tasks.weekTask.tasks.clear(); }},
        {"signInDatas: has 0 rows for 第十五天", [](T& t) { t.signIn.signInDatas.pop_back(); }},
        {"gunSprites[0]: must be number 1", [](T& t) { std::ranges::reverse(t.sprites.uiSprites.gunSprites); }},
        {"an idle cell",
         [](T& t) {
             // Shrinks all pools, so the test need not know which of them the rule is about.
             for (auto& pool : t.pools.poolConfig) pool.initialSize = 1;
         }},
        {"runs dry",
         [](T& t) {
             // A pool that cannot grow has to hold its peak from the start, and with growth barred
             // everywhere at least one must be reported.
             for (auto& pool : t.pools.poolConfig) pool.expandable = false;
         }},
    };
    for (const auto& [complaint, breach] : breaches) {
        // A fresh copy for each breach, so that one edit cannot cause or hide the complaint
        // expected of the next.
        T broken = shipped;
        breach(broken);
        problems.clear();
        CheckConfigRules(broken, problems);
        // One edit may break several rules, so other messages are allowed beside the expected one.
        EXPECT_THAT(problems, Contains(HasSubstr(complaint)));
    }
}

TEST(ConfigRules, NamesFilesThatAreMissingOrMalformedAndResourcesThatDoNotExist) {
    const test::TempFolder folder;
    const test::LogCapture quiet;
    // Has to come before the check, which then reads from the temporary folder instead of the
    // shipped tables.
    Assets::SetFolder(folder.Path());
    // Gives one prefab name something to resolve to, so that "Known" passes while "Unknown" is
    // reported.
    Template::Register("Known", [](Object&) {});
    folder.Write("config/GunConfigAsset.json", R"({"gunDatas": [{"id": "one"}]})");
    folder.Write("config/PrefabConfig.json", R"({"playerPrefab": "Known", "bulletPrefab": "Unknown"})");
    Problems problems;
    CheckConfig(problems);
    // A superset, because the other tables absent from the folder may be reported as well.
    EXPECT_THAT(problems,
                IsSupersetOf({"config/TowerConfigAsset.json: is missing",
                              "config/GunConfigAsset.json: gunDatas[0].id: expected a whole number",
                              "config/PrefabConfig.json: bulletPrefab: is unset, or names nothing that exists"}));
    // A valid name must bring no message, which shows that the prefab check does not simply
    // complain about each field.
    EXPECT_THAT(problems, Not(Contains(HasSubstr("playerPrefab"))));
}

} // namespace
} // namespace holdout

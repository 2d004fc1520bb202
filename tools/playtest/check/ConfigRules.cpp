/*
 * Holds the loaded config tables against the rules that the game's numbers must keep: complete and
 * ordered rows, usable weights, reachable rewards and large enough pools. CheckConfig loads the
 * tables, then passes them to the rules here and to the resource check, and all three stages
 * append to the same list. Small functions judge a single row and are handed to Entry::Each, which
 * supplies the path for the message. No check stops the others, so one run gathers the problems of
 * all tables.
 */
#include "playtest/check/ConfigRules.h"

#include "data/FindRow.h"
#include "data/PlayerData.h"
#include "engine/storage/Assets.h"
#include "playtest/check/ConfigEntry.h"

#include <set>

namespace holdout {
namespace {

// Both bounds are inclusive: 8.5 and 10 themselves are accepted.
constexpr float kLeastAccuracy = 8.5f;
constexpr float kPerfectAccuracy = 10;
// The capacity that a pool must reach if each living zombie may hold one of its objects.
constexpr int kZombiesAliveAtMost = 600;

// A generic lambda, so that one object can be passed to Each for any type of row.
constexpr auto kAllPositive = [](const Entry& entry, const auto& row) { entry.ExpectAllPositive(row); };

/// A list that has a row for each of the `levels`, or, with 0, no rows.
template <class Row>
void CheckLevelColumn(const Entry& entry, const std::vector<Row>& rows, std::size_t levels) {
    // With 0 levels the list must be empty, so three shotgun rows on a submachine gun are reported
    // as "must have 0 rows".
    entry.Expect(rows.size() == levels, fmt::format("must have {} rows", levels));
    // ExpectNumbered reports an empty list, which is right for a type without such rows; if rows
    // are due but absent, the size test has already said so.
    if (!rows.empty()) entry.ExpectNumbered(rows, &Row::level);
    entry.Each(rows, kAllPositive);
}

// Each step up must cost fragments, but may cost no coins. The free coins matter: the start pack's
// gun is required to unlock for 0.
template <class Row>
void CheckPrices(const Entry& entry, const std::vector<Row>& rows) {
    entry.ExpectNumbered(rows, &Row::level);
    entry.Each(rows, [](const Entry& at, const Row& row) {
        at.ExpectPositive("fragmentsRequired", row.fragmentsRequired);
        at["coinsRequired"].Expect(row.coinsRequired >= 0, "must not be negative");
    });
}

// The fields are named one by one because the same row carries coinsRequired, which may be 0 and
// would fail ExpectAllPositive.
void CheckGunLevel(const Entry& entry, const GunLevelData& row) {
    entry.ExpectPositive("damage", row.damage);
    entry.ExpectPositive("fireRate", row.fireRate);
    entry.ExpectPositive("range", row.range);
    entry.ExpectPositive("penetration", row.penetration);
    entry.ExpectPositive("ammoCapacity", row.ammoCapacity);
    entry.ExpectPositive("reloadTime", row.reloadTime);
    entry["accuracy"].Expect(row.accuracy >= kLeastAccuracy && row.accuracy <= kPerfectAccuracy,
                             fmt::format("must lie between {} and {}", kLeastAccuracy, kPerfectAccuracy));
}

void CheckGun(const Entry& entry, const GunData& gun) {
    const auto& levels = gun.gunLevelDatas;
    entry["id"].Expect(gun.id == ToInt(gun.gunName), "must be the code of gunName");
    CheckPrices(entry["gunLevelDatas"], levels);
    entry["gunLevelDatas"].Each(levels, CheckGunLevel);
    // Only a shotgun has these rows, exactly one for each of its levels.
    CheckLevelColumn(entry["shotgunLevelData"], gun.shotgunLevelData,
                     gun.gunType == GunType::Shotgun ? levels.size() : 0);
    // The rules below concern one gun alone. The test for an empty list also guards levels[0];
    // CheckPrices has already reported the lack of rows.
    if (gun.gunName != PlayerData::kStartPackGun || levels.empty()) return;

    entry["gunType"].Expect(gun.gunType == GunType::Submachine, "the tutorial looks for it among the Submachine guns");
    // Compares with equality, not "at most": if the first level cost more, the pack would not
    // unlock the gun, and if less, fragments would be left over.
    entry["gunLevelDatas"][0].Expect(levels[0].fragmentsRequired == PlayerData::kStartPackFragments &&
                                         levels[0].coinsRequired == 0,
                                     "the unlock must cost exactly the fragments of the start pack");
}

void CheckTower(const Entry& entry, const TowerData& tower) {
    constexpr int kCodesPerType = 100;
    // Covers the tower's own numbers only; the lists of levels inside it are skipped and checked
    // below.
    entry.ExpectAllPositive(tower);
    entry["id"].Expect(tower.id == ToInt(tower.towerName), "must be the code of towerName");
    // Integer division takes the type from the code: 203 / 100 is 2, so that tower must be of the
    // type numbered 2.
    entry["towerType"].Expect(ToInt(tower.towerType) == ToInt(tower.towerName) / kCodesPerType,
                              "must be the hundreds digit of the code");
    CheckPrices(entry["towerLevelDatas"], tower.towerLevelDatas);
    // Gives the full number of levels for the tower's own type and 0 for the others, so just the
    // list that belongs to the type may have rows, one per level.
    const auto levels = [&](TowerType type) { return tower.towerType == type ? tower.towerLevelDatas.size() : 0; };
    CheckLevelColumn(entry["trapTowerLevelData"], tower.trapTowerLevelData, levels(TowerType::Trap));
    CheckLevelColumn(entry["turretTowerLevelData"], tower.turretTowerLevelData, levels(TowerType::Turret));
    CheckLevelColumn(entry["defenseTowerLevelData"], tower.defenseTowerLevelData, levels(TowerType::Defense));
    CheckLevelColumn(entry["utilityTowerLevelData"], tower.utilityTowerLevelData, levels(TowerType::Utility));
}

void CheckPlayerLevel(const Entry& entry, const PlayerLevelData& row) {
    entry.ExpectPositive("hp", row.hp);
    entry.ExpectPositive("criticalDamage", row.criticalDamage);
    entry.ExpectPositive("requiredExp", row.requiredExp);
    // A value of 100 leaves the damage as it is; a bonus of 20 percent is written as 120, not 20.
    entry["damagePercent"].Expect(row.damagePercent >= 100, "is absolute: below 100 it weakens the character");
    entry["moreCoin"].Expect(row.moreCoin == 0, "has no effect, so must be 0");
}

void CheckUnits(const ConfigTables& tables, std::vector<std::string>& problems) {
    const Entry guns = Entry("GunConfigAsset", problems)["gunDatas"];
    // One row per name, together with the test that id equals the name's code, also keeps two guns
    // from sharing an id.
    guns.ExpectOneEach(tables.guns.gunDatas, &GunData::gunName);
    guns.ExpectEveryQuality(tables.guns.gunDatas);
    guns.Each(tables.guns.gunDatas, CheckGun);

    const Entry towers = Entry("TowerConfigAsset", problems)["towerDatas"];
    // None is a member of the enumeration but no real tower, so it may go without a row.
    towers.ExpectOneEach(tables.towers.towerDatas, &TowerData::towerName, TowerName::None);
    towers.ExpectEveryQuality(tables.towers.towerDatas);
    towers.Each(tables.towers.towerDatas, CheckTower);

    const Entry zombies = Entry("ZombieConfigAsset", problems)["zombieDatas"];
    zombies.ExpectOneEach(tables.zombies.zombieDatas, &ZombieData::zombieName);
    zombies.Each(tables.zombies.zombieDatas, kAllPositive);

    const Entry character = Entry("PlayerLevelConfigAsset", problems)["playerLevelDatas"];
    character.ExpectNumbered(tables.playerLevels.playerLevelDatas, &PlayerLevelData::level);
    character.Each(tables.playerLevels.playerLevelDatas, CheckPlayerLevel);
}

void CheckDrop(const Entry& entry, const ZombieDrops& drop) {
    entry.ExpectAllPositive(drop);
    // Together with the test above this keeps the rate over 0 and up to 1, so 50 percent is 0.5,
    // not 50.
    entry["dropRate"].Expect(drop.dropRate <= 1, "must be at most 1");
    const bool drawable = std::ranges::any_of(drop.fragmentsQualityWeights, [](auto q) { return q.weight > 0; });
    // The weights pick the quality of fragments, so they matter for that reward alone; other drops
    // may leave them empty or at 0.
    entry["fragmentsQualityWeights"].Expect(drawable || drop.rewardType != RewardType::碎片, "needs a positive weight");
}

// Checks the payout of one difficulty. A list of zombie drops may be empty, but neither the clear
// reward nor an objective's chest may be.
void CheckDifficulty(const Entry& entry, const DifficultyConfig& difficulty) {
    entry.ExpectPositive("zombieHealthMultiply", difficulty.zombieHealthMultiply);
    entry["rewardConfigs"].Expect(!difficulty.rewardConfigs.empty(), "a clear must pay something");
    entry["zombieDrops"].Each(difficulty.zombieDrops, CheckDrop);
    ForEachRecordField(difficulty.objectivesConfig, [&](std::string_view name, const auto& rewards) {
        const Entry chest = entry["objectivesConfig"][name];
        chest.Expect(!rewards.empty(), "the chest is empty");
        chest.Each(rewards, kAllPositive);
    });
}

void CheckLevels(const Entry& entry, const std::vector<LevelConfig>& levels) {
    // The size is tested first, so an empty list is reported at [0] without being read there. As
    // each level may appear only once, the tutorial can then stand nowhere else.
    entry[0].Expect(!levels.empty() && levels[0].levelName == LevelName::教程关, "must be the tutorial level");
    // The spare is the test level, which may be left out.
    entry.ExpectOneEach(levels, &LevelConfig::levelName, LevelName::测试关);
    entry.Each(levels, [](const Entry& at, const LevelConfig& level) {
        ForEachRecordField(level.difficultyRewardConfigs, [&](std::string_view name, const DifficultyConfig& config) {
            CheckDifficulty(at["difficultyRewardConfigs"][name], config);
        });
    });
}

void CheckShopRow(const Entry& entry, const DailyShopData& row) {
    entry.ExpectDrawable({row.greenWeight, row.blueWeight, row.purpleWeight, row.goldWeight, row.redWeight});
    // A price is demanded even of a quality whose weight is 0, so that raising the weight later
    // cannot put a free item on sale.
    for (const Quality quality : EnumValues<Quality>()) {
        entry.Expect(PlayerData::GetCoinsByQuality(row, quality) > 0, fmt::format("{} has no price", quality));
    }
}

// The two groups are separate draws, one for the quality and one for the amount, so each needs a
// positive weight of its own.
void CheckBox(const Entry& entry, const TreasureBoxData& box) {
    entry.ExpectDrawable({box.greenQuality, box.blueQuality, box.purpleQuality, box.goldQuality, box.redQuality});
    entry.ExpectDrawable({box.weight1, box.weight3, box.weight5, box.weight10});
}

void CheckBoxLevel(const Entry& entry, const TreasureBoxLevelData& row) {
    // Nothing has to be earned to reach the first level, so its requiredExp is not examined.
    if (row.boxLevel > 1) entry.ExpectPositive("requiredExp", row.requiredExp);
    CheckBox(entry["normalTreasureBoxData"], row.normalTreasureBoxData);
    CheckBox(entry["rareTreasureBoxData"], row.rareTreasureBoxData);
}

template <class Row>
void CheckSavedIds(const Entry& entry, const std::vector<Row>& rows) {
    // Lives for one call, so ids must differ within a list, while a task and a chest may share
    // one. Of two equal ids, the later row is reported.
    std::set<int> seen;
    entry.Each(rows, [&](const Entry& at, const Row& row) {
        at.ExpectAllPositive(row);
        at["id"].Expect(seen.insert(row.id).second, "is taken");
    });
}

// Checks one period, daily or weekly. The tasks must be walked before the chests, because the
// first loop adds up the activity against which the second measures them.
void CheckPeriod(const Entry& entry, const TaskDefinition& period, int fullActivity) {
    CheckSavedIds(entry["tasks"], period.tasks);
    CheckSavedIds(entry["rewards"], period.rewards);
    int onOffer = 0;
    entry["tasks"].Each(period.tasks, [&](const Entry& at, const Task& task) {
        onOffer = SaturatingAdd(onOffer, task.activity);
        const bool namesGunType = task.title.find('x') != std::string::npos;
        at["title"].Expect(namesGunType || task.taskType != TaskType::随机武器击杀怪物, "needs an x for the gun type");
    });
    entry["rewards"].Each(period.rewards, [&](const Entry& at, const TaskReward& chest) {
        // Both limits bind. With tasks worth 120 and a full activity of 100, a chest at 110 is out
        // of reach; with tasks worth only 70, so is one at 80.
        at["requiredActivity"].Expect(chest.requiredActivity <= std::min(onOffer, fullActivity), "is out of reach");
    });
}

// The days are an enumeration: each needs exactly one row, in whatever order the rows stand.
template <class Row>
void CheckCalendar(const Entry& entry, const std::vector<Row>& days) {
    entry.ExpectOneEach(days, &Row::day);
    entry.Each(days, kAllPositive);
}

void CheckRewards(const ConfigTables& tables, std::vector<std::string>& problems) {
    const Entry shop = Entry("DailyShopConfigAsset", problems)["dailyShopDatas"];
    shop.ExpectNumbered(tables.shop.dailyShopDatas, &DailyShopData::level);
    shop.Each(tables.shop.dailyShopDatas, CheckShopRow);

    const Entry boxes = Entry("TreasureBoxConfigAsset", problems)["treasureBoxLevelDatas"];
    boxes.ExpectNumbered(tables.boxes.treasureBoxLevelDatas, &TreasureBoxLevelData::boxLevel);
    boxes.Each(tables.boxes.treasureBoxLevelDatas, CheckBoxLevel);

    const Entry tasks("TaskConfigAsset", problems);
    // The limit on activity comes from another table, so changing it there can put a chest here
    // out of reach.
    CheckPeriod(tasks["dailyTask"], tables.tasks.dailyTask, tables.basic.dailyTaskFullActivity);
    CheckPeriod(tasks["weekTask"], tables.tasks.weekTask, tables.basic.weekTaskFullActivity);

    CheckCalendar(Entry("SignInConfigAsset", problems)["signInDatas"], tables.signIn.signInDatas);
    CheckCalendar(Entry("SevenDayConfigAsset", problems)["sevenDayDatas"], tables.sevenDay.sevenDayDatas);
    // Each field of the share table is a list of rewards; its name becomes part of the path. An
    // empty list passes.
    ForEachRecordField(tables.share, [&](std::string_view name, const auto& rewards) {
        Entry("ShareRewardConfigAsset", problems)[name].Each(rewards, kAllPositive);
    });
}

void CheckPool(const Entry& entry, const PoolConfig& pool) {
    // A negative maxSize is caught here as well, since no initialSize can then satisfy both
    // bounds.
    entry["initialSize"].Expect(pool.initialSize >= 0 && pool.initialSize <= pool.maxSize, "must lie within maxSize");
    entry["initialSize"].Expect(pool.poolName != PoolName::TowerCell || pool.initialSize == 0,
                                "must be 0: an idle cell would show itself at a round change");
    // A pool counts as per zombie if its name is also the name of a zombie, or if it holds the
    // zombies' health bars; the rest need room for just one object.
    const bool perZombie = ParseEnum<ZombieName>(EnumName(pool.poolName)) || pool.poolName == PoolName::僵尸血条;
    const int needed = perZombie ? kZombiesAliveAtMost : 1;
    // Only an expandable pool can grow to maxSize. A zombie pool of 50 with a maxSize of 600
    // passes if expandable, but otherwise offers 50 and is reported. TowerCell must start at 0, so
    // it passes only as an expandable pool.
    entry.Expect((pool.expandable ? pool.maxSize : pool.initialSize) >= needed,
                 fmt::format("runs dry below {}", needed));
}

void CheckCatalogues(const ConfigTables& tables, std::vector<std::string>& problems) {
    const Entry sprites = Entry("SpritesConfig", problems)["uiSprites"];
    const UISprites& ui = tables.sprites.uiSprites;
    sprites["gunSprites"].ExpectOneEach(ui.gunSprites, &GunSprites::gunName);
    // Besides being complete, this list must follow the guns' codes, 1 in the first row, 2 in the
    // second. Tower codes carry the type in their hundreds, so no such order is asked of the tower
    // sprites.
    sprites["gunSprites"].ExpectNumbered(ui.gunSprites, &GunSprites::gunName);
    sprites["towerSprites"].ExpectOneEach(ui.towerSprites, &TowerSprites::towerName, TowerName::None);

    const Entry prefabs("PrefabConfig", problems);
    prefabs["gunPrefabs"].ExpectOneEach(tables.prefabs.gunPrefabs, &GunPrefab::gunName);
    prefabs["towerPrefabs"].ExpectOneEach(tables.prefabs.towerPrefabs, &TowerPrefab::towerName, TowerName::None);

    const Entry skeletons("SkeletonDataConfigAsset", problems);
    skeletons["gunSkeletonDataConfigs"].ExpectOneEach(tables.skeletons.gunSkeletonDataConfigs,
                                                      &GunSkeletonDataConfig::gunName);
    skeletons["zombieSkeletonDataConfigs"].ExpectOneEach(tables.skeletons.zombieSkeletonDataConfigs,
                                                         &ZombieSkeletonDataConfig::zombieName);

    const Entry pools = Entry("PoolConfigAsset", problems)["poolConfig"];
    // Each member of PoolName needs a pool, so a new name without a row is reported here, before
    // its size can be judged.
    pools.ExpectOneEach(tables.pools.poolConfig, &PoolConfig::poolName);
    pools.Each(tables.pools.poolConfig, CheckPool);

    Entry("AudioConfigAsset", problems)["audioConfigs"].ExpectOneEach(tables.audio.audioConfigs,
                                                                      &AudioConfig::audioKey);
}

} // namespace

// The order of the calls decides only the order of the messages; no group depends on another's
// result.
void CheckConfigRules(const ConfigTables& tables, std::vector<std::string>& problems) {
    CheckUnits(tables, problems);
    CheckLevels(Entry("LevelConfigAsset", problems)["levelConfigs"], tables.levels.levelConfigs);
    CheckRewards(tables, problems);
    CheckCatalogues(tables, problems);
}

void CheckConfig(std::vector<std::string>& problems) {
    // Loading comes first and appends its own problems. The checks still run on whatever was
    // loaded, so one bad file can cause further lines about the rows it lacks.
    const ConfigTables tables = ConfigTables::Load(problems);
    CheckConfigRules(tables, problems);
    CheckConfigResources(tables, problems);
    for (const std::string file : {"config/LanguageAssets.json", "config/LanguageSpriteAssets.json"}) {
        // Only presence is tested: the two files are not parsed here, and an empty one passes.
        if (!Assets::Read(file)) problems.push_back(file + ": is missing");
    }
}

} // namespace holdout

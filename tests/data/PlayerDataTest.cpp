/*
 * Drives the player's static state and checks it against the stored preferences. Changes go
 * through the static functions, which save them, and a relaunch reads the fields back, so whatever
 * is still there afterwards was really stored. Other tests write the preferences first and let the
 * first use load them, with old key names, broken text or numbers out of range. The tables in
 * GameConfig supply the prices and limits.
 */
#include "data/PlayerData.h"

#include "data/GameConfig.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Prefs.h"
#include "support/EventSpy.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <climits>

namespace holdout {
namespace {

using namespace testing;
using P = PlayerData;
using enum Difficulty;
using enum PassLevelType;

// Load overwrites the fields in memory with the stored values. StartPack follows as on a real
// start and must add nothing to a save that already has the pack.
void Relaunch() {
    P::Load();
    P::StartPack();
}

TEST(PlayerData, TheStartPackIsGrantedOnce) {
    // The first pass grants the pack and the second must find the same numbers, for example 5
    // fragments and not 10.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        EXPECT_EQ(P::equalmentWeapon, GunName::格洛克19);
        EXPECT_EQ(Prefs::GetInt("GunLevel1"), 1);
        EXPECT_EQ(P::gunFragment[GunName::MAC10], 5);
        EXPECT_EQ(P::gunLevels[GunName::MAC10], 0);
        EXPECT_EQ(Prefs::GetInt("EquippedDefenseTower"), 201);
        EXPECT_EQ(P::GetEquippedTower(TowerType::Utility), TowerName::鸡腿诱饵);
        EXPECT_EQ(P::towerLevels[TowerName::赤铜MK_I], 1);
        EXPECT_EQ(P::energy, GameConfig::Economy().energyMax);
        EXPECT_THAT(Prefs::GetString("AlbumData"),
                    StartsWith(R"([{"zombieName":1,"isUnlocked":true},{"zombieName":2,"isUnlocked":false})"));
    }
}

TEST(PlayerData, ASaveBeforeTheFirstReadLosesNothing) {
    Prefs::SetInt("Coin", 70);
    // This is the first use of the data, so it has to read before it writes; otherwise the unread
    // coin field would replace the 70.
    P::SaveCoin_Diamond_Energy();
    EXPECT_EQ(Prefs::GetInt("Coin"), 70);
}

TEST(PlayerData, ReadsKeysThatEndInTheNameAndWritesThemUnderTheCode) {
    Prefs::SetInt("StartPack", 1);
    Prefs::SetInt("GunLevel7", 0);
    // The same gun is stored twice, with level 0 under its code 7 and level 3 under its name.
    // Progress for a different gun is enough to make the save write the 3 under the code.
    Prefs::SetInt("GunLevel短管霰弹枪", 3);
    P::AddGunProgress(GunName::AK47, 1, 0);
    EXPECT_EQ(Prefs::GetInt("GunLevel7"), 3);
}

TEST(PlayerData, AnnouncesOnlyWhatChangedAndTipsOnce) {
    const int price = GameConfig::GetTowerData(TowerName::捕兽夹)->towerLevelDatas[0].fragmentsRequired;
    // Loading comes before the spies are set up, so that they count only what the calls below
    // announce.
    P::EnsureLoaded();
    const EventSpy tip(GameEvents::OnNavTipTower), fragments(GameEvents::OnTowerFragmentChanged),
        level(GameEvents::OnTowerLevelChanged), progress(GameEvents::OnTowerProgressChanged);
    // The counts run on from call to call, so each expectation below is a total and not the effect
    // of one call.
    const auto add = [&](int fragmentDelta, int levelDelta) {
        P::AddTowerProgress(TowerName::捕兽夹, fragmentDelta, levelDelta);
        return std::array{tip.count, fragments.count, level.count, progress.count};
    };
    EXPECT_THAT(add(0, 0), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(add(price - 1, 0), ElementsAre(0, 1, 0, 1));
    // This fragment completes the price and gives the tip. The next one finds the price already
    // met, so the tip count stays at 1.
    EXPECT_THAT(add(1, 0), ElementsAre(1, 2, 0, 2));
    EXPECT_THAT(add(1, 0), ElementsAre(1, 3, 0, 3));
    // Taking more than there is stops at 0. Fragments and level change together here, yet the
    // progress event comes once.
    EXPECT_THAT(add(-9999, 1), ElementsAre(1, 4, 1, 4));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("TowerFragment2", -1), 0);
}

TEST(PlayerData, TipsTheCharacterWhenTheExperienceSuffices) {
    const EventSpy tip(GameEvents::OnNavTipCharacter);
    P::AddPlayerLevel_PlayerExp(0, GameConfig::PlayerLevelDatas()[0].requiredExp - 1);
    EXPECT_EQ(tip.count, 0);
    // This crosses the required experience and gives the tip; the further point comes when it is
    // already met and must not repeat it.
    P::AddPlayerLevel_PlayerExp(0, INT_MAX);
    P::AddPlayerLevel_PlayerExp(0, 1);
    EXPECT_EQ(tip.count, 1);
}

TEST(PlayerData, SumsSaturate) {
    // The second pass adds INT_MAX to sums that already stand there, which would overflow a plain
    // int addition.
    for (int i = 0; i < 2; ++i) {
        P::AddCoin_Diamond_Energy(INT_MAX, INT_MAX, INT_MAX);
        P::AddTicket(INT_MAX, INT_MAX);
        P::AddGunProgress(GunName::AWM, INT_MAX, 0);
        P::AddPlayerLevel_PlayerExp(0, INT_MAX);
        P::AddTreasureBoxLevel_Exp(0, INT_MAX);
        P::AddTaskProgressForPeriod(1, true, INT_MAX);
        P::AddActivity(true, INT_MAX);
    }
    Relaunch();
    EXPECT_THAT(
        (std::array{P::coin, P::diamond, P::energy, P::normalTicket, P::advancedTicket, P::playerExp, P::treasureBoxExp,
                    P::gunFragment[GunName::AWM], P::GetTaskProgress(1, true), P::GetActivity(true)}),
        Each(INT_MAX));
}

TEST(PlayerData, SpendsBothTicketsOrNeither) {
    P::AddTicket(3, 1);
    // One advanced ticket is too few for two, so the normal ones must stay at 3 as well. The next
    // call can then take 2 and leave 1.
    EXPECT_FALSE(P::UseTicket(1, 2));
    EXPECT_TRUE(P::UseTicket(2, 1));
    EXPECT_EQ(Prefs::GetInt("NormalTicket"), 1);
    EXPECT_EQ(P::advancedTicket, 0);
}

TEST(PlayerData, CreditsTheEnergyOfTheTimeAway) {
    const BasicGameConfig economy; // 20 points, one every 300 s
    GameConfig::LoadConfig();
    // Set only after LoadConfig, which fills this pointer itself and would replace the test's
    // values.
    GameConfig::basicGameConfig = &economy;
    P::EnsureLoaded();
    struct Case {
        int energy, wait;
        std::int64_t away;
        int energyAfter, waitAfter;
    };
    // The running wait is used up first, then whole refills count. In the first case 100 of 1000 s
    // give one point and the other 900 s three more, so 5 becomes 9 with a full wait ahead. A wait
    // of 0 counts as a full 300 s: 350 s give one point and leave 250. At the cap the wait becomes
    // 0, and energy above the cap is kept, not cut. The last case must not overflow.
    for (const Case& c : {Case{5, 100, 1000, 9, 300},
                          {5, 100, 99, 5, 1},
                          {5, 100, 100, 6, 300},
                          {5, 0, 350, 6, 250},
                          {19, 10, 20, 20, 0},
                          {25, 40, 1000, 25, 0},
                          {0, 1, INT64_MAX, 20, 0}}) {
        P::energy = c.energy;
        P::energyTime = c.wait;
        P::ProcessOfflineEnergyRecovery(c.away);
        EXPECT_EQ(Prefs::GetInt("Energy"), c.energyAfter) << c.away;
        EXPECT_EQ(Prefs::GetInt("EnergyTime"), c.waitAfter) << c.away;
    }
}

TEST(PlayerData, ProgressMarksFallAtATenthAHalfAndAllOfTheRounds) {
    const auto marksAfter = [](LevelName level, int round, int total) {
        P::UpdateHighestRound(level, Hard, round, total);
        Relaunch();
        return std::ranges::count_if(EnumValues<PassLevelType>(),
                                     [&](auto mark) { return P::IsLevelCompleted(level, Hard, mark); });
    };
    // Of 10 rounds, the first reaches a tenth and the fifth a half. The final 2 comes after a 9
    // and must not lower the best round.
    for (const auto& [round, marks] : {std::pair{0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {2, 2}}) {
        EXPECT_EQ(marksAfter(LevelName::第三关, round, 10), marks) << round;
    }
    // The key joins the codes of level and difficulty.
    EXPECT_EQ(Prefs::GetString("LevelHighestRound"), R"({"3_2":9})");
    // With 3 rounds, each one passes a further mark: a third is above a tenth, two thirds above a
    // half.
    for (const int round : {1, 2, 3}) EXPECT_EQ(marksAfter(LevelName::第四关, round, 3), round);
    // A level with no rounds earns no mark, although round 1 is above 0.
    EXPECT_EQ(marksAfter(LevelName::第五关, 1, 0), 0);
}

TEST(PlayerData, AClearOpensTheNextLevelAndTheNextDifficulty) {
    const auto open = [] {
        return std::array{P::IsLevelUnlocked(LevelName::第二关, Easy), P::IsLevelUnlocked(LevelName::第二关, Normal),
                          P::IsLevelUnlocked(LevelName::第二关, Hard)};
    };
    EXPECT_TRUE(P::IsLevelUnlocked(LevelName::第一关, Easy));
    // Half of the rounds opens nothing; only the full mark counts as a clear.
    P::MarkLevelAsCompleted(LevelName::第一关, Easy, 进度50);
    EXPECT_THAT(open(), ElementsAre(false, false, false));
    P::MarkLevelAsCompleted(LevelName::第一关, Easy, 进度100);
    EXPECT_THAT(open(), ElementsAre(true, false, false));
    // A harder difficulty opens through a clear of the same level one step easier, so Hard still
    // waits for Normal.
    P::MarkLevelAsCompleted(LevelName::第二关, Easy, 进度100);
    EXPECT_THAT(open(), ElementsAre(true, true, false));
    P::MarkLevelAsCompleted(LevelName::第二关, Normal, 进度100);
    EXPECT_THAT(open(), Each(true));
}

TEST(PlayerData, TheCodexRemembersWhatWasSeen) {
    P::AutoCheckZombieList(std::array{ZombieName::胖僵尸});
    Relaunch();
    EXPECT_TRUE(P::IsZombieUnlock(ZombieName::胖僵尸));
    EXPECT_FALSE(P::IsZombieUnlock(ZombieName::冲刺僵尸));
}

TEST(PlayerData, ADamagedValueIsSetAsideAndTheRestLoads) {
    P::AddCoin_Diamond_Energy(40, 0, 0);
    // Text that breaks off in the middle of a key can't be parsed. It has to be kept under a
    // second key, while the coins stored beside it still load.
    Prefs::SetString("LevelProgress", "{\"1_0");
    const test::LogCapture log;
    Relaunch();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("LevelProgress")));
    EXPECT_EQ(Prefs::GetString("LevelProgress.damaged"), "{\"1_0");
    EXPECT_EQ(P::coin, 40);
}

// States what a battle needs: a known gun, a tower of the right type in each slot, and levels from
// 1 up to the number of rows in their table. The ASSERT lines leave the function before a null row
// is read.
void ExpectReadyForBattle() {
    const GunData* gun = GameConfig::GetGunData(P::equalmentWeapon);
    ASSERT_TRUE(gun);
    EXPECT_THAT(P::gunLevels[gun->gunName], AllOf(Ge(1), Le(std::ssize(gun->gunLevelDatas))));
    for (const TowerType type : EnumValues<TowerType>()) {
        const TowerData* tower = GameConfig::GetTowerData(P::GetEquippedTower(type));
        ASSERT_TRUE(tower);
        EXPECT_EQ(tower->towerType, type);
        EXPECT_THAT(P::towerLevels[tower->towerName], AllOf(Ge(1), Le(std::ssize(tower->towerLevelDatas))));
    }
    EXPECT_THAT(P::playerLevel, AllOf(Ge(1), Le(std::ssize(GameConfig::playerLevelDatas))));
    EXPECT_THAT(P::treasureBoxLevel, AllOf(Ge(1), Le(std::ssize(GameConfig::treasureBoxLevelDatas))));
    EXPECT_TRUE(GameConfig::levelConfig->GetLevelConfig(P::currentLevel));
    EXPECT_TRUE(IsDefined(P::currentDifficulty));
    // Subtracting 1 demands an energyMax of at least 1, while the other three may be 0.
    EXPECT_GE(std::min({P::coin, P::diamond, P::energy, P::energyMax - 1}), 0);
}

TEST(PlayerData, NoStoredValueKeepsABattleFromStarting) {
    // These calls come before the snapshot, so that the values they store get damaged too.
    P::SetCurrentLevel(LevelName::第二关);
    P::SetCurrentDifficulty(Easy);
    P::AddPlayerLevel_PlayerExp(0, 1);
    P::AddTreasureBoxLevel_Exp(0, 1);
    P::GetOrGenerateTodayDailyShop();
    const auto sound = Prefs::All();
    const test::LogCapture quiet;
    for (const auto& [key, value] : sound) {
        // A key gets numbers and broken text whatever it normally holds, so the loader also meets
        // values of the wrong type.
        for (const Prefs::Value& bad : {Prefs::Value(-1), {0}, {100}, {102}, {INT_MAX}, {"[{"}}) {
            SCOPED_TRACE(key + " = " + PrintToString(bad));
            auto damaged = sound;
            damaged[key] = bad;
            // Writes the whole snapshot back each time, which undoes the previous damage and
            // leaves one bad value at a time.
            for (const auto& [name, stored] : damaged) {
                if (const int* number = std::get_if<int>(&stored)) Prefs::SetInt(name, *number);
                if (const auto* text = std::get_if<std::string>(&stored)) Prefs::SetString(name, *text);
            }
            Relaunch();
            ExpectReadyForBattle();
        }
    }
}

TEST(PlayerData, MissingTablesCostNoProgress) {
    const test::TempFolder empty;
    const test::LogCapture quiet;
    Assets::SetFolder(empty.Path());
    for (const char* key : {"StartPack", "EqualmentWeapon"}) Prefs::SetInt(key, 1);
    // Without tables there is no upper limit to check against, so a stored 9 must not be cut down
    // and then saved as a loss.
    for (const char* key : {"GunLevel1", "PlayerLevel", "CurrentLevel"}) Prefs::SetInt(key, 9);
    P::EnsureLoaded();
    EXPECT_THAT((std::array{P::gunLevels[GunName::格洛克19], P::playerLevel, ToInt(P::currentLevel)}), Each(9));
}

} // namespace
} // namespace holdout

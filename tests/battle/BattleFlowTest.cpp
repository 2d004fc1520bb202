/*
 * Plays whole battles through the real screens and checks what they leave in the profile, on the
 * HUD and in memory. A test launches the game, Enter registers a two-round map and starts it from
 * the home screen, and Fight, StandStill or Abandon brings the battle to its end. Payments are
 * checked by comparing Owned, the profile, with a copy taken before the battle plus Tally, the
 * battle's own count. Tally reads the running GameManager, so it is taken before LeaveBy goes
 * home.
 */
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "battle/combat/BonusController.h"
#include "battle/combat/OneOutOfThreeConfig.h"
#include "battle/combat/OneOutOfThreeManager.h"
#include "battle/control/GameManager.h"
#include "battle/control/MapManager.h"
#include "battle/map/Levels.h"
#include "battle/screens/GamePanel.h"
#include "battle/screens/OneOutOfThreeItem.h"
#include "battle/screens/Shelf.h"
#include "battle/units/PlayerController.h"
#include "data/PlayerData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "framework/QoviTimerManager.h"
#include "playtest/bot/Bot.h"
#include "services/AudioManager.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "ui/RewardItem.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

using namespace Qovi::Game;

constexpr LevelName kLevel = LevelName::第一关;

/// What the profile, or a battle's tally, holds of the things that a battle gives.
struct Wealth {
    int coins = 0, diamonds = 0, experience = 0, fragments = 0;

    bool operator==(const Wealth&) const = default;
    // Lets a test write a doubled payout as before + loot + loot: 100 coins and a loot of 30 must
    // end at 160.
    Wealth operator+(const Wealth& other) const {
        return {coins + other.coins, diamonds + other.diamonds, experience + other.experience,
                fragments + other.fragments};
    }
    // GoogleTest finds this by its name and argument. Failure messages use it, and the seed test
    // stores a tally through it.
    friend void PrintTo(const Wealth& wealth, std::ostream* out) {
        *out << fmt::format("{} coins, {} diamonds, {} experience, {} fragments", wealth.coins, wealth.diamonds,
                            wealth.experience, wealth.fragments);
    }
};

// Takes any map from a name to a count. An empty one gives 0.
int Sum(const auto& counts) {
    int sum = 0;
    for (const auto& [name, count] : counts) sum += count;
    return sum;
}

Wealth Owned() {
    // Fragments of guns and towers are added up, here and in Tally, so the two can be compared but
    // a mix-up between kinds would not show.
    return {PlayerData::coin, PlayerData::diamond, PlayerData::playerExp,
            Sum(PlayerData::gunFragment) + Sum(PlayerData::towerFragment)};
}

Wealth Tally() {
    const GameManager& battle = *GameManager::I();
    // at() throws if the battle has no entry for a reward type, where a silent zero could hide a
    // missing one.
    return {battle.rewardDictionary.at(RewardType::金币), battle.rewardDictionary.at(RewardType::钻石),
            battle.rewardDictionary.at(RewardType::人物经验),
            Sum(battle.gunFragmentDictionary) + Sum(battle.towerFragmentDictionary)};
}

int HighestRound() { return PlayerData::levelHighestRound[PlayerData::GetLevelRoundKey(kLevel, Difficulty::Easy)]; }
int DailyProgress(TaskType type) { return PlayerData::GetTaskProgress(PlayerData::GetTaskIdByType(type, true), true); }

const CharacterBonusData* CardOnOffer(int number) {
    // Numbers start at 1 and pick among the controls of the same name. The button itself holds no
    // card, so the search climbs to the item around it.
    return Require(fmt::format("OneOutOfThreePanel/Get#{}", number)).GetInParents<OneOutOfThreeItem>()->Data();
}

/// Short battles, entered from the home screen and played through taps and the joystick.
class BattleFlowTest : public GameTest {
protected:
    // A round has one tower shape to place and one group of zombies. The 70 of reward money is
    // what takes the silver from 80 to 150 in the HUD test.
    static RoundData Round(std::vector<ZombieName> zombies, TowerType tower, Vec2i cell) {
        return {{{.anchorPosition = cell, .shapeDefinitionId = "2x2", .towerType = tower}},
                {{.spawnPos = {5, 0}, .zombies = std::move(zombies), .rewardMoney = 70, .spawnInterval = 0.5f}}};
    }

    /// Two rounds. The first is easily won; `lastRoundHealth` decides the second.
    static void SetLevel(float lastRoundHealth) {
        using enum ZombieName;
        LevelData level{.mapSize = {10, 14}, .playerSpawnPos = {5, 10}};
        level.initialMoney = 80;
        level.roundDatas = {Round({普通僵尸, 普通僵尸}, TowerType::Turret, {2, 8}),
                            Round({实验员僵尸, 保安僵尸, 双头僵尸, 普通僵尸}, TowerType::Trap, {6, 5})};
        // One entry for each round, in the order of roundDatas.
        level.roundHealthAddBuffs = {0.5f, lastRoundHealth};
        RegisterMap("Map/level01", level);
    }
    static constexpr float kFrail = 0.1f, kUnbeatable = 1000;

    static void Enter(float lastRoundHealth) {
        // The map must be registered before the level is started.
        SetLevel(lastRoundHealth);
        // Fills the energy up to its maximum, so that any number of battles can be started in a
        // row. At 20 of 30 it adds 10. Coins and diamonds get 0, which keeps a Wealth taken before
        // Enter valid.
        PlayerData::AddCoin_Diamond_Energy(0, 0, PlayerData::energyMax - PlayerData::energy);
        Press("HomePanel/StartGame");
        WaitForScene();
    }

    // For controls that may still be on their way. Tests call Tap directly where the control
    // should be there already.
    static void Press(std::string_view control) {
        WaitFor(control);
        Tap(control);
    }

    // Nothing steers the player here, so the first round has to be won standing still, within the
    // 60 seconds.
    static void PlayUpToTheOffer() {
        Press("GamePanel/NextRound");
        WaitFor("OneOutOfThreePanel/Get", 60);
        Wait(1);
    }

    static void LeaveBy(std::string_view control) {
        Press(control);
        WaitForScene();
        EXPECT_EQ(Scenes::ActiveName(), "Home");
        // The result and pause screens stop time, so a way out that forgets to restart it fails
        // here.
        EXPECT_EQ(Time::Scale(), 1);
        std::vector<std::string> panels;
        for (const Object* panel : OpenPanels()) panels.push_back(panel->Name());
        // This panel may be open or not, so it is taken out before the exact comparison.
        std::erase(panels, "FlyIconPanel");
        // Checks the order as well as the names, so a battle screen left open, or a home panel
        // opened twice, fails.
        EXPECT_THAT(panels, testing::ElementsAre("BGPanel", "HomePanel", "HeaderPanel", "NavigationPanel"));
    }

    static void Abandon() {
        Press("GamePanel/Pause");
        LeaveBy("PausePanel/Exit");
    }
};

TEST_F(BattleFlowTest, AWinPaysTheLootAndTheClearAndDoublesThemOnce) {
    LaunchAt(Stage::Beginner);
    const Wealth before = Owned();
    Enter(kFrail);
    ASSERT_TRUE(Fight());
    const Wealth loot = Tally();
    EXPECT_GT(loot.fragments, 0);
    // The loot is in the profile as soon as the battle ends, before any button on the result
    // screen is tapped. Confirm must therefore not pay it again.
    EXPECT_EQ(Owned(), before + loot);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsOpen("GamePanel"));

    WaitFor("LevelCompletePanel/DoubleReward");
    EXPECT_EQ(TextOf("LevelCompletePanel/RewardItem"), fmt::format("x{} 金币", loot.coins));
    Tap("LevelCompletePanel/DoubleReward");
    // The list shows the doubled amount at once: 30 coins turn into 60. The button then goes dead,
    // so one battle cannot be doubled twice.
    EXPECT_EQ(TextOf("LevelCompletePanel/RewardItem"), fmt::format("x{} 金币", loot.coins * 2));
    EXPECT_FALSE(CanTap("LevelCompletePanel/DoubleReward"));

    LeaveBy("LevelCompletePanel/Confirm");
    // The second loot is the doubling; leaving adds nothing more.
    EXPECT_EQ(Owned(), before + loot + loot);
    // Both rounds count as reached, and the clear opens the next level.
    EXPECT_EQ(HighestRound(), 2);
    EXPECT_TRUE(PlayerData::IsLevelUnlocked(LevelName::第二关, Difficulty::Easy));
    EXPECT_EQ(DailyProgress(TaskType::击杀怪物), 8) << "six, and the halves of the double head";
    EXPECT_EQ(DailyProgress(TaskType::看广告), 1);
}

TEST_F(BattleFlowTest, ADefeatPaysTheLootAndEveryDefeatCanBeDoubled) {
    LaunchAt(Stage::Beginner);
    // The second pass shows that the doubling comes back with a new battle. The profile is read
    // afresh each time, as the first pass has already raised it.
    for (int battle = 0; battle < 2; ++battle) {
        const Wealth before = Owned();
        Enter(kUnbeatable);
        ASSERT_FALSE(StandStill());
        const Wealth loot = Tally();
        EXPECT_GT(loot.experience, 0);
        EXPECT_EQ(Owned(), before + loot);
        Press("LevelFailedPanel/DoubleReward");
        EXPECT_FALSE(CanTap("LevelFailedPanel/DoubleReward"));
        // Taking the double reward closes the way to a revive, so a paid battle cannot go on.
        EXPECT_FALSE(CanTap("LevelFailedPanel/Revive"));
        LeaveBy("LevelFailedPanel/Confirm");
        EXPECT_EQ(Owned(), before + loot + loot);
    }
    // The first round was won and the second lost, so the record is 1 and the next level stays
    // locked.
    EXPECT_EQ(HighestRound(), 1);
    EXPECT_FALSE(PlayerData::IsLevelUnlocked(LevelName::第二关, Difficulty::Easy));
}

TEST_F(BattleFlowTest, TheOneReviveGoesOnWithACardAndPaysNothingTwice) {
    LaunchAt(Stage::Beginner);
    const Wealth before = Owned();
    Enter(kUnbeatable);
    ASSERT_FALSE(StandStill());
    Press("LevelFailedPanel/Revive");
    // Time stands still until a card is taken, though the health is back at once.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(PlayerController::I()->currentHP, 100);
    Press("OneOutOfThreePanel/Get");

    // Moving right by more than 1 shows that the battle really runs again after the card.
    const Vec2 fallen = PlayerController::I()->GetObject().Position();
    Stick({1, 0});
    Wait(0.5);
    Stick({0, 0});
    EXPECT_GT(PlayerController::I()->GetObject().Position().x, fallen.x + 1);
    // Makes the second tally differ from the first. If the first defeat paid 10 coins, the tally
    // is now at least 35, and the profile must have gained that tally and not 10 more.
    GameManager::I()->AddReward(RewardType::金币, 25);

    ASSERT_FALSE(StandStill());
    const Wealth loot = Tally();
    // The tally covers both halves of the battle, so the second defeat may pay only what was added
    // since the first.
    EXPECT_EQ(Owned(), before + loot);
    WaitFor("LevelFailedPanel/DoubleReward");
    EXPECT_FALSE(CanTap("LevelFailedPanel/Revive"));
    EXPECT_THAT(TextOf("LevelFailedPanel"), testing::HasSubstr(fmt::format("x{} 人物经验", loot.experience)));
    Tap("LevelFailedPanel/DoubleReward");
    LeaveBy("LevelFailedPanel/Confirm");
    EXPECT_EQ(Owned(), before + loot + loot);
    // The two zombies of the first round, counted once although the battle ended twice.
    EXPECT_EQ(DailyProgress(TaskType::击杀怪物), 2);
}

TEST_F(BattleFlowTest, LeavingByThePauseScreenKeepsTheRoundButNoLoot) {
    LaunchAt(Stage::Beginner);
    const Wealth before = Owned();
    Enter(kFrail);
    PlayUpToTheOffer();
    // Kept by name, because the pause screen is later compared with it by text.
    const std::string taken = CardOnOffer(2)->bonusName;
    Tap("OneOutOfThreePanel/Get#2");

    Tap("GamePanel/Pack");
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(TextOf("PackPanel"), testing::HasSubstr(fmt::format("x{} 人物经验", Tally().experience)));
    Tap("PackPanel/Close");
    // Goes through the pause screen twice, once for each button that resumes. The time scale is
    // checked at the top of each pass, so the first check also covers closing the pack.
    for (const char* way : {"PausePanel/Close", "PausePanel/Resume"}) {
        EXPECT_EQ(Time::Scale(), 1);
        Tap("GamePanel/Pause");
        Wait(1);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(TextOf("PausePanel/Get/Name"), taken);
        EXPECT_FALSE(CanTap("PausePanel/Get"));
        // One card was taken, so a second entry would be a duplicate or a card that was only
        // offered.
        EXPECT_FALSE(Find("PausePanel/Get#2"));
        Tap("PausePanel/MusicToggle");
        // The toggle is tapped in both passes: the first mutes the music and the second brings it
        // back. The string_view makes this compare the text and not the pointers.
        EXPECT_EQ(AudioManager::Instance()->GetMusicMute(), way == std::string_view("PausePanel/Close"));
        Tap(way);
    }

    Abandon();
    // The tally was above zero in experience or not, but leaving early must pay none of it; only
    // the round reached is kept, and the kills do not count for the daily task.
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(HighestRound(), 1);
    EXPECT_EQ(DailyProgress(TaskType::击杀怪物), 0);
}

TEST_F(BattleFlowTest, SilverThatLandsBehindThePauseScreenDoesNotFollowThePlayerHome) {
    LaunchAt(Stage::Beginner);
    Enter(kFrail);
    Press("GamePanel/NextRound");
    WaitUntil("the last kill", [] { return MapManager::I()->ZombieCount() == 0; });
    Tap("GamePanel/Pause");
    Away(5);
    Wait(2);
    // The checks are those inside LeaveBy: the home scene, the time scale and the exact list of
    // open panels.
    LeaveBy("PausePanel/Exit");
}

TEST_F(BattleFlowTest, TheOfferRefreshesFreeOnceABattleAndGivesAllThreeForAVideo) {
    LaunchAt(Stage::Beginner);
    // The second battle shows that the free refresh is given anew.
    for (int battle = 0; battle < 2; ++battle) {
        Enter(kFrail);
        PlayUpToTheOffer();
        // The free and the paid button take turns: the paid one is missing until the free one has
        // been used.
        EXPECT_FALSE(Find("OneOutOfThreePanel/Refresh"));
        Tap("OneOutOfThreePanel/RefreshFree");
        EXPECT_FALSE(Find("OneOutOfThreePanel/RefreshFree"));
        Tap("OneOutOfThreePanel/Refresh");
        // Read after the last refresh, since that replaces the cards, and before GetAll closes the
        // offer.
        const std::vector cards{CardOnOffer(1), CardOnOffer(2), CardOnOffer(3)};
        for (const auto* card : cards) EXPECT_NE(card->quality, Quality::Green) << "it has no weight after a video";
        Tap("OneOutOfThreePanel/GetAll");
        // Compares the pointers in order, so the battle must hold the very cards that were shown,
        // one of each.
        EXPECT_EQ(GameManager::I()->acquiredOneOutOfThreeBonuses, cards);
        EXPECT_EQ(Time::Scale(), 1);
        Abandon();
    }
}

TEST_F(BattleFlowTest, NoCardOfAnEarlierBattleIsShownOrTaken) {
    LaunchAt(Stage::Beginner);
    // The first battle takes a card, so that there is something to be carried over by mistake.
    Enter(kFrail);
    PlayUpToTheOffer();
    Tap("OneOutOfThreePanel/Get");
    Abandon();

    Enter(kFrail);
    // Leaves the manager with a weight for one quality and an empty list of cards, so no draw can
    // succeed.
    OneOutOfThreeManager::I()->Build({.qualityToWeight = {{Quality::Green, 1}}}, {});
    PlayUpToTheOffer();
    // The exchange also empties the list of errors, so these expected ones do not stay in the log.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 3u) << "one for each card that drew nothing";
    // Only the button's caption is left; a card from the first battle would add its name or text.
    EXPECT_EQ(TextOf("OneOutOfThreePanel/Get"), "选择");
    Tap("OneOutOfThreePanel/GetAll");
    // Taking all three empty cards must add nothing, neither to the battle's list nor to the
    // player's bonuses.
    EXPECT_THAT(GameManager::I()->acquiredOneOutOfThreeBonuses, testing::IsEmpty());
    EXPECT_TRUE(PlayerController::I()->playerBonusController->AppliedBonuses().empty());
}

TEST_F(BattleFlowTest, AVideoClosedEarlyChangesNothing) {
    // Makes the videos end without a reward for the whole test.
    LaunchAt(Stage::Beginner, {.refuseAds = true});
    Enter(kUnbeatable);
    PlayUpToTheOffer();
    Tap("OneOutOfThreePanel/GetAll");
    Wait(2);
    EXPECT_THAT(GameManager::I()->acquiredOneOutOfThreeBonuses, testing::IsEmpty());
    ASSERT_FALSE(StandStill());
    const Wealth paid = Owned();
    // Neither refused video may use up its button, so both must still be tappable afterwards, with
    // the profile and the stopped time as they were.
    for (const char* button : {"LevelFailedPanel/Revive", "LevelFailedPanel/DoubleReward"}) {
        Press(button);
        Wait(2);
        EXPECT_TRUE(CanTap(button));
    }
    EXPECT_EQ(Owned(), paid);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(BattleFlowTest, TheHudFollowsTheBattle) {
    LaunchAt(Stage::Beginner);
    Enter(kFrail);
    GamePanel& hud = *UIManager::Instance()->GetPanel<GamePanel>();
    PlayerController& player = *PlayerController::I();
    EXPECT_EQ(TextOf("GamePanel/Round"), "1/2");
    EXPECT_EQ(TextOf("GamePanel/Silver"), "80");
    EXPECT_FALSE(Find("GamePanel/Hand"));
    // The hand is a hint for an idle player: absent at the start and there after ten seconds
    // without a tap.
    Wait(10);
    EXPECT_TRUE(Find("GamePanel/Hand"));

    player.TakeDamage(60);
    Wait(0.3);
    EXPECT_EQ(TextOf("GamePanel/Health"), "40/100");
    // Writes the field directly, which tells nobody, so the event has to be raised by hand. The
    // maximum grows from 100 to 137.5 while the health stays at 40, and the bar must show about
    // 0.29.
    player.playerBonusController->CombatNumericBox()->healthPercent = 37.5f;
    EventManager::TriggerEvent(GameEvents::OnPlayerHPChanged);
    Wait(0.3);
    EXPECT_EQ(TextOf("GamePanel/Health"), "40/137.5");
    EXPECT_FLOAT_EQ(hud.playerHPFill->fillAmount, 40 / 137.5f);

    Tap("GamePanel/NextRound");
    Wait(0.3);
    // Starting the round removes the button and the hint together.
    EXPECT_FALSE(Find("GamePanel/NextRound") || Find("GamePanel/Hand"));
    WaitFor("OneOutOfThreePanel/Get", 60);
    Wait(1);
    const GunBase& gun = *player.playerWeapon;
    // The first round's shots have left the magazine short, which makes the full one after the
    // offer a real change.
    EXPECT_LT(hud.playerBulletFill->fillAmount, 1);
    EXPECT_EQ(TextOf("GamePanel/Magazine"), std::to_string(gun.currentBulletCount));
    EXPECT_EQ(TextOf("GamePanel/Round"), "2/2");
    EXPECT_EQ(TextOf("GamePanel/Silver"), "150") << "it counts on while the battle stands still";

    Tap("OneOutOfThreePanel/Get");
    // Long enough for the gun to reload with nobody firing.
    Wait(4);
    EXPECT_EQ(TextOf("GamePanel/Magazine"), std::to_string(gun.GetAmmoCapacity()));
    EXPECT_EQ(hud.playerBulletFill->fillAmount, 1);

    const Ref<RewardItem> landing = hud.CreateRewardItem(RewardType::金币, 3, {0, 0});
    // The item should be on the pack by now, and 0.2 seconds later it should be gone; the Ref then
    // reports it as no longer live.
    Wait(0.75);
    EXPECT_LT(Distance(landing->GetObject().Position(), Require("GamePanel/Pack").Position()), 1);
    Wait(0.2);
    EXPECT_FALSE(landing->IsLive());
    const Ref<RewardItem> cutShort = hud.CreateRewardItem(GunName::MAC10, 1, {0, 0});
    player.Die();
    // Checked without a wait, so the death itself has to hide an item in mid-flight.
    EXPECT_FALSE(cutShort->GetObject().ActiveSelf());
}

TEST_F(BattleFlowTest, TheSameSeedGivesTheSameBattle) {
    const engine::test::TempFolder folder;
    // Each run needs a process of its own.
    const auto play = [&](std::uint64_t seed) {
        // Emptied first, so a run that ends before writing cannot pass off the previous run's
        // result as its own.
        folder.Write("outcome", "");
        if (const pid_t child = fork()) {
            // The parent waits for the child to end before it reads the file, and does not play
            // itself.
            waitpid(child, nullptr, 0);
            return folder.Read("outcome");
        }
        Log::Guard([&] {
            LaunchAt(Stage::Beginner, {.seed = seed});
            Enter(1);
            // Won or lost does not matter here, only that it comes out the same.
            Fight();
            const PlayerController& player = *PlayerController::I();
            // The frame count, the position and the health catch small drifts. The random number
            // is drawn last, so runs that used up a different count of numbers differ too.
            folder.Write("outcome", fmt::format("{} {} {} {} {} {}", Time::Frame(), player.GetObject().Position().x,
                                                player.GetObject().Position().y, player.currentHP,
                                                testing::PrintToString(Tally()), Random::Float()));
        });
        // Leaves without running destructors: otherwise the child would delete the folder that the
        // parent is about to read, and go on with the remaining tests.
        _exit(0);
    };
    const std::string first = play(7);
    ASSERT_NE(first, "");
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

/// The screens keep what they last listed, however much that was, until they next open.
int ListedObjects(const Object& object, bool listed = false) {
    // An object counts when something above it has a Shelf; the shelf itself does not. A shelf
    // with 3 items of 2 children each gives 9.
    int count = listed ? 1 : 0;
    for (int i = 0; i < object.ChildCount(); ++i)
        count += ListedObjects(*object.Child(i), listed || object.Get<Shelf>());
    return count;
}

/// Everything that a battle could leave behind, by name.
std::map<std::string, int> Census() {
    // Takes the listed objects out of the total, as their number depends on the last battle. The
    // timer manager is asked for only if it exists, so that the count does not depend on calling
    // it up.
    return {{"objects", World::Get().ObjectCount() - ListedObjects(UIManager::Instance()->GetObject())},
            {"tweens", Tweens::Count()},
            {"routines", Routines::Count()},
            {"timers", QoviTimerManager::Exists() ? QoviTimerManager::I()->GetActiveTimerCount() : 0},
            {"handlers", EventManager::ListenerCount()},
            {"stacked panels", static_cast<int>(UIManager::Instance()->ActivePanelStack().size())}};
}

/// Bytes in use. The address sanitizer has a heap of its own, which this does not see, and a leak check for it.
std::ptrdiff_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out the large blocks that malloc maps on their own; hblkhd adds them. The
    // result is signed because the heap may also shrink between two readings.
    return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
}

TEST_F(BattleFlowTest, ThirtyBattlesLeaveNothingBehind) {
    // The three endings take turns, so six battles go through each twice before the counts are
    // taken as settled, and the other 24 are held against them.
    constexpr int kBattles = 30, kWarmUp = 6;
    constexpr std::ptrdiff_t kHeapSlack = 32 * 1024; // the lists that the screens keep differ in length
    LaunchAt(Stage::Beginner);
    std::map<std::string, int> settledAtHome, settledInBattle;
    std::ptrdiff_t settledHeap = 0;

    for (int battle = 1; battle <= kBattles; ++battle) {
        SCOPED_TRACE(battle);
        Enter(battle % 3 == 1 ? kFrail : kUnbeatable);
        // Taken right after entering, before the endings differ, so it can be compared between all
        // battles.
        const auto inBattle = Census();
        PlayUpToTheOffer();
        Tap("OneOutOfThreePanel/GetAll");
        // Added by name, so that each battle has this bonus whatever cards were drawn.
        PlayerController::I()->playerBonusController->TestAddBonus("冰霜弹头");
        // The remainder picks the ending: 1 is a win, 2 a defeat after a revive, and 0 leaving by
        // the pause screen in mid-round.
        if (battle % 3 == 1) {
            ASSERT_TRUE(Fight());
            LeaveBy("LevelCompletePanel/Confirm");
        } else if (battle % 3 == 2) {
            ASSERT_FALSE(StandStill());
            Press("LevelFailedPanel/Revive");
            ASSERT_FALSE(StandStill());
            LeaveBy("LevelFailedPanel/Confirm");
        } else {
            Tap("GamePanel/NextRound");
            Wait(3);
            Press("GamePanel/Pack");
            Wait(0.6);
            Tap("PackPanel/Close");
            Abandon();
        }
        Wait(2);
        // The log would otherwise grow with each battle and count as heap.
        log.infos = log.warnings = {};

        if (battle == kWarmUp) {
            settledInBattle = inBattle;
            settledAtHome = Census();
            settledHeap = HeapInUse();
        } else if (battle > kWarmUp) {
            ASSERT_EQ(inBattle, settledInBattle);
            ASSERT_EQ(Census(), settledAtHome);
        }
    }
    EXPECT_EQ(EventManager::OrphanCount(), 0);
    // Spread over the 24 battles since the warm-up, the slack is about 1365 bytes each, so a
    // steady leak of 2 KiB a battle adds 48 KiB and fails.
    EXPECT_LT(HeapInUse() - settledHeap, kHeapSlack);
}

} // namespace
} // namespace holdout::playtest

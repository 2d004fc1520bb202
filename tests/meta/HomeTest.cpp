/*
 * Plays through the home screen: its tabs, level carousel, battle start, sweeps, chests, online
 * reward, red dots and header. Tests set PlayerData or the shared configuration directly, reopen
 * the screen or wait so that it picks up the change, then tap and compare balances with the values
 * from before. Rewards differ in when they reach the balance, some at the tap and some when their
 * icons land, and the checks before and after the waits pin that down.
 */
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Scenes.h"
#include "meta/home/HomePanel.h"
#include "meta/home/LevelRewardPanel.h"
#include "support/Belongings.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kMoveSeconds = 0.6, kFlightSeconds = 1;

std::vector<std::string> OpenPanelNames() {
    std::vector<std::string> names;
    for (const Object* panel : OpenPanels()) names.push_back(panel->Name());
    return names;
}

class HomeTest : public GameTest {
protected:
    // Tapping the tab again makes the screen read PlayerData afresh. Tests that change levels or
    // claims behind its back need this before they look at it.
    static void Reopen() {
        Tap("NavigationPanel/Home");
        Wait(kMoveSeconds);
    }
    static void LaunchWithFirstLevelCleared(const Options& options = {}) {
        LaunchAt(Stage::Beginner, options);
        PlayerData::UpdateHighestRound(LevelName::第一关, Difficulty::Easy, 4, 4);
        Reopen();
    }
    // Works by adding the difference: with 30 held and 9 wanted it adds -21.
    static void SetEnergy(int energy) { PlayerData::AddCoin_Diamond_Energy(0, 0, energy - PlayerData::energy); }
    static int Cost() { return GameConfig::Economy().easyDifficultyEnergyConsume; }
    static void CloseRewards() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(IsOpen("GetRewardPanel"));
        Tap("GetRewardPanel/Close");
        Tap("GetRewardPanel/Close");
    }

    /// Gives the first level on Easy known rewards.
    static void SetRewards() {
        // Writes through the const into the table the game itself reads, so the rewards have to be
        // set before the screen pays them out.
        auto& config = const_cast<DifficultyConfig&>(
            *GameConfig::LevelConfig()->GetDifficultyConfig(LevelName::第一关, Difficulty::Easy));
        // One sweep of this list gives 90 coins and 4 + 2 = 6 fragments. The negative row must add
        // and take nothing.
        config.rewardConfigs = {{RewardType::金币, 90}, {RewardType::碎片, 0, 4, 2}, {RewardType::金币, -5}};
        config.objectivesConfig.firstPassRewards = {{BonusRType::金币, 70}};
        config.objectivesConfig.halfHealthRewards = {{BonusRType::绿色碎片, 8}, {BonusRType::钻石, 10}};
    }
    static void SetOnlineReward(BonusRType type, int amount) {
        auto& economy = const_cast<BasicGameConfig&>(GameConfig::Economy());
        economy.onlineRewardType = type;
        economy.onlineRewardAmount = amount;
        // Makes the reward due at once by clearing the claim and the time left; the wait gives the
        // open screen time to notice.
        PlayerData::onlineRewardClaimed = false;
        PlayerData::onlineRewardRemainTime = 0;
        Wait(0.3);
    }
};

TEST_F(HomeTest, EachTabReplacesTheLastOne) {
    LaunchAt(Stage::Beginner);
    // "Gun" comes twice because tapping the tab that is already open must not stack a second
    // panel. The list of names is compared in order, so the layering is checked too.
    for (const std::string tab : {"Shop", "Gun", "Gun", "Build", "Character", "Home"}) {
        Tap("NavigationPanel/" + tab);
        EXPECT_THAT(OpenPanelNames(), ElementsAre("BGPanel", tab + "Panel", "HeaderPanel", "NavigationPanel"));
        EXPECT_EQ(UIManager::Instance()->ActivePanelStack().size(), 1u);
    }
}

TEST_F(HomeTest, ASavedSelectionThatIsLockedFallsBack) {
    LaunchWithFirstLevelCleared();
    // One saved level is the tutorial and the other lies beyond what is unlocked. Both fall back
    // to the first level, not to the furthest one open, and the locked Hard goes back to Easy.
    for (const LevelName saved : {LevelName::教程关, LevelName::第九关}) {
        PlayerData::SetCurrentLevel(saved);
        PlayerData::SetCurrentDifficulty(Difficulty::Hard);
        Reopen();
        EXPECT_EQ(PlayerData::currentLevel, LevelName::第一关);
        EXPECT_EQ(PlayerData::currentDifficulty, Difficulty::Easy);
    }
}

TEST_F(HomeTest, TheDifficultyCyclesThroughWhatIsUnlockedAndAMoveResetsIt) {
    LaunchWithFirstLevelCleared();
    EXPECT_EQ(TextOf("HomePanel/Bar"), "4 / 4");
    // Clearing Easy opens the second difficulty but not the third, so the button swings between
    // two names. It ends on the uncleared one, which is why no sweep is offered afterwards.
    for (const char* shown : {"普通", "简单", "普通"}) {
        Tap("HomePanel/Difficulty");
        EXPECT_EQ(TextOf("HomePanel/DifficultyName"), shown);
        Wait(kMoveSeconds);
    }
    EXPECT_FALSE(Find("HomePanel/Sweep"));

    Tap("HomePanel/NextLevel");
    EXPECT_EQ(PlayerData::currentLevel, LevelName::第二关);
    EXPECT_EQ(PlayerData::currentDifficulty, Difficulty::Easy);
    // The second level has just its first difficulty open, so there is nothing to cycle through
    // and the button is gone.
    EXPECT_FALSE(Find("HomePanel/Difficulty"));
}

TEST_F(HomeTest, TheArrowsWaitForTheCarouselAndStopAtItsEnds) {
    LaunchWithFirstLevelCleared();
    // At the left end the first press does nothing and starts no move, so the second is accepted
    // at once. The third falls into that move and is dropped. After the wait, the last press finds
    // the next level locked and stays on the second.
    Tap("HomePanel/PreLevel");
    Tap("HomePanel/NextLevel");
    Tap("HomePanel/PreLevel");
    Wait(kMoveSeconds);
    Tap("HomePanel/NextLevel");
    EXPECT_EQ(PlayerData::currentLevel, LevelName::第二关);

    // Leaving in mid-move locks nothing, and the old move does not drag the nodes away from the new selection.
    Tap("HomePanel/PreLevel");
    PlayerData::SetCurrentLevel(LevelName::第二关);
    Reopen();
    const Object& nodes = *UIManager::Instance()->GetPanel<HomePanel>()->levelListRoot;
    // The second level's node is Child(1), and it has to sit exactly in the middle even though the
    // abandoned move was heading for the first.
    EXPECT_EQ(nodes.Child(1)->AnchoredPosition(), Vec2(0));
    Tap("HomePanel/PreLevel");
    EXPECT_EQ(PlayerData::currentLevel, LevelName::第一关);
}

TEST_F(HomeTest, EnergyEqualToTheCostStartsABattleButNoSweep) {
    LaunchWithFirstLevelCleared();
    SetEnergy(Cost() - 1);
    Tap("HomePanel/StartGame");
    EXPECT_THAT(TextOf("TipPopup"), HasSubstr("体力不足"));

    // With energy equal to the cost, the sweep is refused without taking any. The battle then
    // spends exactly what is left and ends at 0.
    SetEnergy(Cost());
    Tap("HomePanel/Sweep");
    EXPECT_FALSE(IsOpen("GetRewardPanel"));
    Tap("HomePanel/StartGame");
    WaitForScene();
    EXPECT_EQ(PlayerData::energy, 0);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_TRUE(IsOpen("GamePanel"));
    for (const char* panel : {"BGPanel", "HomePanel", "HeaderPanel", "NavigationPanel"}) EXPECT_FALSE(IsOpen(panel));
}

TEST_F(HomeTest, SweepsPayTheLevelsRewardsAndTakeAVideoOnceTheFreeOnesAreUsed) {
    LaunchWithFirstLevelCleared();
    SetRewards();
    // The first sweep uses up the free one and the second needs a video. The video mark therefore
    // shows after both passes, while the task counts 0 and then 1.
    PlayerData::dailyFreeSweepCountLeft = 1;
    const int coins = PlayerData::coin, energy = PlayerData::energy, fragments = Fragments();
    const int videoTask = PlayerData::GetTaskIdByType(TaskType::看广告, true);
    for (const int videos : {0, 1}) {
        Tap("HomePanel/Sweep");
        CloseRewards();
        EXPECT_EQ(PlayerData::GetTaskProgress(videoTask, true), videos);
        EXPECT_TRUE(Find("HomePanel/Sweep/Ad"));
    }
    // Two sweeps at 90 coins and 6 fragments each; the one paid for by a video costs energy as
    // well.
    EXPECT_EQ(PlayerData::coin, coins + 180);
    EXPECT_EQ(Fragments(), fragments + 12);
    EXPECT_EQ(PlayerData::energy, energy - 2 * Cost());

    // A day away refills the free sweeps, and the wait lets the screen redraw its button.
    Away(24 * 3600);
    Wait(1.5);
    EXPECT_FALSE(Find("HomePanel/Sweep/Ad"));
}

TEST_F(HomeTest, AVideoClosedEarlyCostsAndGrantsNothing) {
    LaunchWithFirstLevelCleared({.refuseAds = true});
    // Without free sweeps the button must go through a video, which this launch refuses. Doubling
    // the chest is refused in the same way and has to leave the plain claim available.
    PlayerData::dailyFreeSweepCountLeft = 0;
    const int coins = PlayerData::coin, energy = PlayerData::energy;
    Tap("HomePanel/Sweep");
    Wait(1);
    Tap("HomePanel/EasyReward");
    Tap("LevelRewardPanel/DoubleReward");
    Wait(1);
    EXPECT_EQ(PlayerData::coin, coins);
    EXPECT_EQ(PlayerData::energy, energy);
    EXPECT_TRUE(CanTap("LevelRewardPanel/GetReward"));
}

TEST_F(HomeTest, AChestOpensOnceWhenItsMarkIsReached) {
    LaunchAt(Stage::Beginner);
    SetRewards();
    // Two rounds of four is half way: enough for the first two chests but not for the third, which
    // answers with its condition.
    PlayerData::UpdateHighestRound(LevelName::第一关, Difficulty::Easy, 2, 4);
    Reopen();
    const int coins = PlayerData::coin, diamonds = PlayerData::diamond, fragments = Fragments();

    Tap("HomePanel/HardReward");
    Wait(kMoveSeconds);
    EXPECT_EQ(TextOf("HomePanel/Bubble"), "条件：进度100%");
    Tap("HomePanel/CloseTipPanel");

    Tap("HomePanel/EasyReward");
    Tap("LevelRewardPanel/GetReward");
    // Calls the handler directly, passing by any check on whether the button can be tapped. The
    // chest must still pay 70 once, not 140.
    UIManager::Instance()->GetPanel<LevelRewardPanel>()->OnClickGetReward();
    CloseRewards();
    EXPECT_EQ(PlayerData::coin, coins + 70);
    EXPECT_FALSE(CanTap("HomePanel/EasyReward"));

    Tap("HomePanel/NormalReward");
    Tap("LevelRewardPanel/DoubleReward");
    CloseRewards();
    // Doubled by the video: 2 x 10 diamonds and 2 x 8 fragments.
    EXPECT_EQ(PlayerData::diamond, diamonds + 20);
    EXPECT_EQ(Fragments(), fragments + 16);
    EXPECT_THAT(OpenPanelNames(), ElementsAre("BGPanel", "HomePanel", "HeaderPanel", "NavigationPanel"));
}

TEST_F(HomeTest, TheOnlineRewardIsClaimedOnceAfterItsCountdown) {
    LaunchAt(Stage::Beginner);
    const int tickets = PlayerData::normalTicket, coins = PlayerData::coin, fragments = Fragments();
    Tap("HomePanel/OnlineReward");
    EXPECT_FALSE(PlayerData::onlineRewardClaimed);

    SetOnlineReward(BonusRType::普通抽奖券, 5);
    EXPECT_EQ(TextOf("HomePanel/OnlineReward"), "可领取");
    Tap("HomePanel/OnlineReward");
    EXPECT_FALSE(Find("HomePanel/OnlineReward"));
    // Tickets are credited when their icons land, though the button goes at once. Coins and
    // fragments below are credited at the tap, and the coins are read again after the flight to
    // show that landing adds nothing more.
    EXPECT_EQ(PlayerData::normalTicket, tickets);
    Wait(kFlightSeconds);
    EXPECT_EQ(PlayerData::normalTicket, tickets + 5);

    SetOnlineReward(BonusRType::金币, 40);
    Tap("HomePanel/OnlineReward");
    EXPECT_EQ(PlayerData::coin, coins + 40);
    Wait(kFlightSeconds);
    EXPECT_EQ(PlayerData::coin, coins + 40);

    SetOnlineReward(BonusRType::蓝色碎片, 3);
    Tap("HomePanel/OnlineReward");
    EXPECT_EQ(Fragments(), fragments + 3);
}

TEST_F(HomeTest, RedDotsFollowWhatCanBeClaimedOrUpgraded) {
    LaunchAt(Stage::Beginner);
    EXPECT_TRUE(Find("HomePanel/SignIn/RedDot"));
    EXPECT_TRUE(Find("HomePanel/SevenDay/RedDot"));
    PlayerData::MarkDayAsClaimed(PlayerData::GetCurrentCycleDay());
    PlayerData::MarkSevenDayAsClaimed(1);
    // More progress than a task should need, so that one becomes claimable while both calendars
    // have nothing left to offer.
    PlayerData::AddTaskProgress(TaskType::击杀怪物, 100'000);
    Reopen();
    EXPECT_FALSE(Find("HomePanel/SignIn/RedDot"));
    EXPECT_FALSE(Find("HomePanel/SevenDay/RedDot"));
    EXPECT_TRUE(Find("HomePanel/Task/RedDot"));

    // Midnight passes with the home screen open: a new sign-in, and the second of the seven days.
    WallClock::Advance(14 * 3600);
    Wait(1);
    EXPECT_TRUE(Find("HomePanel/SignIn/RedDot"));
    EXPECT_TRUE(Find("HomePanel/SevenDay/RedDot"));

    PlayerData::AddPlayerLevel_PlayerExp(0, 100'000);
    for (const std::string tab : {"NavigationPanel/Character", "NavigationPanel/Shop"}) {
        EXPECT_TRUE(Find(tab + "/RedDot")) << tab;
        Tap(tab);
        EXPECT_FALSE(Find(tab + "/RedDot")) << tab;
    }
}

TEST_F(HomeTest, TheHeaderCountsToTheBalanceAndTimesTheNextEnergyPoint) {
    LaunchAt(Stage::Beginner);
    const int most = PlayerData::energyMax;
    SetEnergy(most);
    EXPECT_FALSE(Find("HeaderPanel/Countdown"));

    const int coins = PlayerData::coin;
    PlayerData::AddCoin_Diamond_Energy(1000, 0, -2);
    Wait(0.1);
    // Strictly between the two values, so the number is caught counting up and has neither jumped
    // nor stood still.
    EXPECT_THAT(std::stoi(TextOf("HeaderPanel/Coin")), testing::AllOf(testing::Gt(coins), testing::Lt(coins + 1000)));
    // A second gain while the first is still being counted. The display must reach the sum, and
    // the icon must return to its exact size although its animation was started twice.
    PlayerData::AddCoin_Diamond_Energy(1, 0, 0);
    Wait(kMoveSeconds);
    EXPECT_EQ(TextOf("HeaderPanel/Coin"), std::to_string(coins + 1001));
    EXPECT_EQ(Require("HeaderPanel/Coin/Icon").LocalScale(), Vec2(1));
    EXPECT_EQ(TextOf("HeaderPanel/Energy/Text"), fmt::format("{} / {}", most - 2, most));

    Wait(1);
    PlayerData::energyTime = 70;
    Frame();
    // One frame brings 70 seconds to just under it, which reads as 1 : 09. The other text allows
    // for one more second having been counted off.
    EXPECT_THAT(TextOf("HeaderPanel/Countdown"), testing::AnyOf("1 : 09", "1 : 08"));
}

} // namespace
} // namespace holdout::playtest

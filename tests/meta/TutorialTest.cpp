/*
 * Leads a new player through the tutorial: the steps laid over the first battle, then the home
 * lesson of unlocking a gun, dragging it onto the character and pressing the last step. The shape
 * test walks the whole path on several screen sizes, while the others start part way, skip steps
 * or restart the game between them. Helpers check that the highlight sits on its target and that
 * other controls are blocked, so a case mostly reads as the player's own moves. Two stored flags
 * mark the battle part and the home part as completed.
 */
#include "meta/tutorial/TurorialPanel.h"

#include "battle/control/MapManager.h"
#include "data/PlayerData.h"
#include "meta/equipment/GunPanel.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Tutorial.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

void TapSteps(std::initializer_list<int> steps) {
    for (const int step : steps) Tap(fmt::format("TurorialPanel/Step{}", step));
}

void ExpectLit(std::string_view target) {
    Wait(0.5);
    // The highlight may be off by less than one unit. The wait before gives it time to reach the
    // target, and the speech must not cover what it talks about.
    EXPECT_LT(Distance(Require("TurorialPanel/Target").Position(), Require(target).WorldRect().Center()), 1) << target;
    EXPECT_FALSE(Require("TurorialPanel/Speech").WorldRect().Overlaps(Require(target).WorldRect())) << target;
}

void GoHomeAfterVictory() {
    WaitFor("LevelCompletePanel/Confirm");
    Tap("LevelCompletePanel/Confirm");
    WaitForScene();
}

void ExpectOnlyTheCardIsInReach() {
    Wait(0.5);
    EXPECT_TRUE(CanTap("GunPanel/MAC10"));
    // One of each kind: another gun's card, the paging arrow, the upgrade button and the way out
    // of the screen.
    for (const char* control : {"GunPanel/P80", "GunPanel/Left", "GunPanel/UpgradeGun", "NavigationPanel/Home"}) {
        EXPECT_FALSE(CanTap(control)) << control;
    }
}

void FinishHomeLesson() {
    Wait(0.5);
    TapSteps({7});
    EXPECT_TRUE(PlayerData::IsTutorial2Completed());
    EXPECT_FALSE(IsOpen("TurorialPanel"));
    // This button was blocked during the lesson, so a tap that gets through shows that control is
    // back with the player.
    Tap("NavigationPanel/Home");
}

/// The game's start with the battle behind the player, and the home lesson as far as `progress` takes it.
void RestartAtHome(void (*progress)()) {
    Launch();
    Wait(1.5);
    // The saved state is written before the boot ends, so the home screen comes up with the lesson
    // already at the right point.
    PlayerData::SetTutorial1Completed(true);
    progress();
    WaitForBoot();
    Tap("TurorialPanel/GunIcon");
}

class TutorialTest : public GameTest {};
class TutorialShapeTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialShapeTest, LeadsANewPlayerFromTheFirstBattleToTheFirstGun) {
    LaunchAt(Stage::Empty, {.size = {GetParam().first, GetParam().second}});
    ExpectLit("GamePanel/Ring");
    TapSteps({1});
    EXPECT_TRUE(Find("TurorialPanel/Arrow"));
    TapSteps({2});
    ExpectLit("GamePanel/NextRound");
    TapSteps({3});
    // Step 3 takes the speech away and leaves the real button free, because the player has to
    // start the round.
    EXPECT_TRUE(CanTap("GamePanel/NextRound"));
    EXPECT_FALSE(Find("TurorialPanel/Speech"));

    ASSERT_TRUE(Fight());
    EXPECT_FALSE(IsOpen("TurorialPanel"));
    GoHomeAfterVictory();

    ExpectLit("NavigationPanel/Gun/Icon");
    EXPECT_FALSE(CanTap("HomePanel/StartGame"));
    Tap("TurorialPanel/GunIcon");
    ExpectOnlyTheCardIsInReach();
    ExpectLit("GunPanel/MAC10");
    const GunPanel& screen = *UIManager::Instance()->GetPanel<GunPanel>();
    // The card belongs to the submachine guns, so the lesson must have brought that list to the
    // middle.
    EXPECT_EQ(screen.gunTypeList[ToInt(GunType::Submachine)]->AnchoredPosition().x, 0);

    const Graphic& dimming = *UIManager::Instance()->GetPanel<TurorialPanel>()->bgImage;
    // Remembered because the dimming goes to zero for the drag and must return to this value
    // afterwards.
    const float alpha = dimming.color.a;
    Tap("GunPanel/MAC10");
    ExpectOnlyTheCardIsInReach();
    EXPECT_EQ(dimming.color.a, 0);
    // A drop in the wrong place must neither equip the gun nor end this step.
    Drag("GunPanel/MAC10", "GunPanel/Comparison");
    ExpectOnlyTheCardIsInReach();
    Drag("GunPanel/MAC10", "GunPanel/Character");
    EXPECT_EQ(PlayerData::equalmentWeapon, GunName::MAC10);
    EXPECT_EQ(dimming.color.a, alpha);
    FinishHomeLesson();
}

// Width and height in portrait: a common phone, a squat 3:4 tablet and a very tall 3:7 screen.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialShapeTest,
                         testing::Values(std::pair(750, 1334), std::pair(768, 1024), std::pair(720, 1680)));

TEST_F(TutorialTest, TheBotGetsFromTheBootScreenToTheFirstLevel) {
    Launch();
    PlayTutorial();
    EXPECT_TRUE(PlayerData::IsTutorial2Completed());
    EXPECT_EQ(PlayerData::equalmentWeapon, GunName::MAC10);
    EXPECT_EQ(PlayerData::currentLevel, LevelName::第一关);
    EXPECT_TRUE(CanTap("HomePanel/StartGame"));
}

TEST_F(TutorialTest, StepFourComesOverTheBonusChoiceAndLeavesItToThePlayer) {
    LaunchAt(Stage::Empty);
    TapSteps({1, 2, 3});
    Tap("GamePanel/NextRound");
    WaitUntil(
        "the bonus choice", [] { return IsOpen("OneOutOfThreePanel"); }, 120);
    ExpectLit("OneOutOfThreePanel/Cards");
    TapSteps({4});
    // Step 5, not step 4, completes the battle part.
    EXPECT_FALSE(PlayerData::IsTutorial1Completed());
    TapSteps({5});
    EXPECT_TRUE(PlayerData::IsTutorial1Completed());
    EXPECT_TRUE(IsOpen("OneOutOfThreePanel"));
    EXPECT_FALSE(IsOpen("TurorialPanel"));
}

TEST_F(TutorialTest, ABattleWonWithStepsLeftOverLeavesNothingBehind) {
    LaunchAt(Stage::Empty);
    WaitUntil(
        "the last round", [] { return MapManager::I()->CurrentRound() == 1; }, 200);
    ASSERT_TRUE(Fight());
    // No step was tapped, so the panel is still up when the battle is won.
    EXPECT_TRUE(IsOpen("TurorialPanel"));
    GoHomeAfterVictory();
    // A listener left by the unfinished steps would outlive the battle and be called in a later
    // one.
    EXPECT_EQ(EventManager::ListenerCount(GameEvents::OnRoundChanged), 0);
    Tap("TurorialPanel/GunIcon");
    ExpectOnlyTheCardIsInReach();
}

TEST_F(TutorialTest, ARestartAfterTheUnlockGoesOnWithTheDrag) {
    // Takes back the start pack's fragments and adds one level, which is the state after paying
    // for the unlock.
    RestartAtHome([] { PlayerData::AddGunProgress(GunName::MAC10, -PlayerData::kStartPackFragments, 1); });
    ExpectOnlyTheCardIsInReach();
    Drag("GunPanel/MAC10", "GunPanel/Character");
    FinishHomeLesson();
}

TEST_F(TutorialTest, ARestartAfterTheDragGoesOnWithTheLastStep) {
    RestartAtHome([] {
        PlayerData::AddGunProgress(GunName::MAC10, -PlayerData::kStartPackFragments, 1);
        // With the gun unlocked and equipped, nothing but step 7 remains.
        PlayerData::SetEqualmentWeapon(GunName::MAC10);
    });
    FinishHomeLesson();
}

TEST_F(TutorialTest, DoesNotWaitForAnUnlockThatThePlayerCannotPay) {
    // One fragment fewer than the start pack and no level gained: the unlock cannot be paid, so
    // waiting for it would hold the player forever.
    RestartAtHome([] { PlayerData::AddGunProgress(GunName::MAC10, -1, 0); });
    FinishHomeLesson();
}

} // namespace
} // namespace holdout::playtest

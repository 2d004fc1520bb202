/*
 * Plays the daily and weekly task screen by tapping named controls, then compares row order,
 * texts, wallet and stored progress. A case launches the game, replaces the day's tasks or chests
 * in the shared config, sets progress through PlayerData and then opens the panel from the home
 * screen. Controls are addressed by name, and #2 or #3 picks a later one of the same name, so row
 * order decides which task a tap reaches. The bool passed to PlayerData's task and activity calls
 * chooses the day when true and the week when false.
 */
#include "meta/tasks/TaskPanel.h"
#include "data/DataKeys.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/storage/Prefs.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskPanelTest : public GameTest {
protected:
    // The cast lets a test edit in place the very table that the game reads through its const
    // pointer.
    static TaskDefinition& Daily() { return const_cast<TaskDefinition&>(GameConfig::TaskConfig()->dailyTask); }
    static TaskPanel& Panel() { return *UIManager::Instance()->GetPanel<TaskPanel>(); }

    /// A new player, with these in place of the day's tasks.
    static void LaunchWith(std::vector<Task> tasks, const Options& options = {}) {
        LaunchAt(Stage::Beginner, options);
        Daily().tasks = std::move(tasks);
        // Comes after the swap, so that the day's progress starts over with the new list in place.
        PlayerData::ResetDailyTaskProgress();
    }
    // The 15 is the activity that a claim adds, read back later as the panel's Total. A target of
    // 0 makes a task claimable without any progress.
    static Task Sweeps(int id, int target, BonusRType reward = BonusRType::金币, int amount = 70) {
        return {id, TaskType::扫荡, "扫荡", target, reward, amount, 15, ""};
    }
    static void Open() {
        Tap("HomePanel/Task");
        Wait(0.6);
    }
    static std::vector<int> RowIds() {
        std::vector<int> ids;
        // Child order is display order. Inactive rows are left out, since the player does not see
        // them.
        for (const Object* row : Panel().taskListRoot->Children()) {
            if (row->ActiveSelf()) ids.push_back(row->Get<TaskItem>()->taskData.id);
        }
        return ids;
    }
};

TEST_F(TaskPanelTest, AClaimPaysOnceAndMovesTheRowBehindTheOpenOnes) {
    LaunchWith({Sweeps(5, 1), Sweeps(2, 10), Sweeps(9, 1), Sweeps(1, 0)});
    PlayerData::SetTaskProgress(5, true, 1);
    PlayerData::SetTaskClaimed(5, true, true);
    PlayerData::SetTaskProgress(9, true, 1);
    Open();
    // Claimable rows come first (1 and 9), then open ones (2), then claimed ones (5), with the
    // lower id first inside a group. Task 1 has target 0, so it is claimable at once, though its
    // text reads 0/1.
    EXPECT_THAT(RowIds(), ElementsAre(1, 9, 2, 5));
    EXPECT_EQ(TextOf("TaskPanel/Progress"), "0/1");

    const int coins = PlayerData::coin;
    Tap("TaskPanel/ClaimTask");
    EXPECT_EQ(PlayerData::coin, coins + 70);
    EXPECT_TRUE(IsOpen("FlyIconPanel"));
    Wait(1);
    // The coins are already paid while the icons fly. Looking again a second later catches a
    // second payment at the end of the flight.
    EXPECT_EQ(PlayerData::coin, coins + 70);
    EXPECT_EQ(TextOf("TaskPanel/Total"), "15");
    EXPECT_THAT(RowIds(), ElementsAre(9, 2, 1, 5));
    // Rows 9 and 2 still have a button; the claimed rows 1 and 5 must not, so there is no third.
    EXPECT_FALSE(Find("TaskPanel/ClaimTask#3"));
}

TEST_F(TaskPanelTest, AVideoCompletesATaskWhereItStandsAndCountsAsWatched) {
    LaunchAt(Stage::Beginner);
    // Copied by value, because the next line replaces the list in which it was found.
    const Task videos = *std::ranges::find(Daily().tasks, TaskType::看广告, &Task::taskType);
    Daily().tasks = {Sweeps(100, 10), videos};
    const int coins = PlayerData::coin;
    Open();
    EXPECT_EQ(TextOf("TaskPanel/ClaimTask#2"), "完成");
    Tap("TaskPanel/ClaimTask#2");
    // Task 100 is now claimable yet stays second: the video does not sort the rows again. The same
    // video also counts as one step of the watching task above it.
    EXPECT_THAT(RowIds(), ElementsAre(videos.id, 100));
    EXPECT_EQ(TextOf("TaskPanel/Progress#2"), "10/10");
    EXPECT_EQ(TextOf("TaskPanel/ClaimTask#2"), "领取");
    EXPECT_EQ(TextOf("TaskPanel/Progress"), fmt::format("1/{}", videos.targetCount));
    // Completing a task is not claiming it, so nothing has been paid yet.
    EXPECT_EQ(PlayerData::coin, coins);
}

TEST_F(TaskPanelTest, AVideoClosedEarlyChangesNothing) {
    Options options;
    options.refuseAds = true;
    LaunchWith({Sweeps(1, 10)}, options);
    Open();
    Tap("TaskPanel/ClaimTask");
    Wait(2);
    EXPECT_EQ(TextOf("TaskPanel/Progress"), "0/10");
}

TEST_F(TaskPanelTest, FragmentsAreOfGunsOfThatQuality) {
    LaunchWith({Sweeps(1, 0, BonusRType::紫色碎片, 30)});
    // These are copies taken before the claim, so the later comparison is not made against the
    // live maps.
    const auto guns = PlayerData::gunFragment;
    const auto towers = PlayerData::towerFragment;
    Open();
    Tap("TaskPanel/ClaimTask");
    EXPECT_TRUE(IsOpen("GetRewardPanel"));
    int purple = 0;
    for (const auto& [gun, count] : PlayerData::gunFragment) {
        // The 30 fragments may be split among purple guns in whatever way, so the gains are summed
        // instead of looking at one gun.
        if (GameConfig::GetGunData(gun)->quality == Quality::Purple) purple += count - guns.at(gun);
    }
    EXPECT_EQ(purple, 30);
    EXPECT_EQ(PlayerData::towerFragment, towers);
}

TEST_F(TaskPanelTest, AChestOpensOnceFromItsThresholdOn) {
    // With no tasks, activity comes from the AddActivity calls alone: 19 is one short of the first
    // chest's 20, and the later 1 reaches it.
    LaunchWith({});
    Daily().rewards = {{1, 20, BonusRType::高级抽奖券, 2}, {2, 9999, BonusRType::金币, 1}};
    PlayerData::AddActivity(true, 19);
    const int tickets = PlayerData::advancedTicket;
    Open();
    const Object& chest = *Require("TaskPanel/Claim").Parent();
    // The chest with the highest threshold must stand at the right end of the reward bar.
    EXPECT_FLOAT_EQ(Require("TaskPanel/Claim#2").Position().x, Panel().taskRewardRoot->WorldRect().max.x);
    Tap("TaskPanel/Claim");
    EXPECT_EQ(TextOf("TipPopup"), "活跃度不足");
    EXPECT_FALSE(Tween::IsTweening(chest));

    PlayerData::AddActivity(true, 1);
    // The panel is still open, so the chest has to start moving on the change of activity itself.
    EXPECT_TRUE(Tween::IsTweening(chest));
    // Set up again in mid-breath, it must not grow.
    for (int i = 0; i < 3; ++i) {
        Wait(0.7);
        Tap("TaskPanel/OpenDailyTask");
    }
    Tap("TaskPanel/Claim");
    // A second tap must not pay again: the tickets rise by 2, not by 4.
    Tap("TaskPanel/Claim");
    Wait(1);
    EXPECT_EQ(PlayerData::advancedTicket, tickets + 2);
    EXPECT_TRUE(Find("TaskPanel/Claim/Claimed"));
    // A movement restarted from an already enlarged scale would leave the chest bigger than 1
    // here.
    EXPECT_EQ(chest.LocalScale(), Vec2(1));
}

TEST_F(TaskPanelTest, TheWeekHasItsOwnRowsAndActivityAndAnOpeningShowsTheDay) {
    LaunchWith({Sweeps(100, 1)});
    const auto& week = GameConfig::TaskConfig()->weekTask.tasks;
    // Filling the last weekly task makes it claimable and lifts it to the top, where the plain
    // ClaimTask name finds it.
    PlayerData::SetTaskProgress(week.back().id, false, week.back().targetCount);
    Open();
    Tap("TaskPanel/OpenWeekTask");
    EXPECT_EQ(RowIds().size(), week.size());
    Tap("TaskPanel/ClaimTask");
    EXPECT_TRUE(PlayerData::GetTaskClaimed(week.back().id, false));
    EXPECT_EQ(PlayerData::GetActivity(false), week.back().activity);
    while (IsOpen("GetRewardPanel")) Tap("GetRewardPanel/Close");

    Tap("TaskPanel/Close");
    // The panel was closed on the week's page. The day's total of 0 also shows that the week's
    // activity is kept apart.
    Open();
    EXPECT_THAT(RowIds(), ElementsAre(100));
    EXPECT_EQ(TextOf("TaskPanel/Total"), "0");
}

TEST_F(TaskPanelTest, LeftOpenOvernightItShowsTheNewDayAndYesterdaysClaimStartsNoVideo) {
    constexpr double kDay = 24 * 3600;
    LaunchWith({Sweeps(100, 3)});
    PlayerData::SetTaskProgress(100, true, 3);
    PlayerData::SetActivityRewardClaimed(Daily().rewards.front().id, true, true);
    Open();
    ASSERT_TRUE(Find("TaskPanel/Claim/Claimed"));
    Away(kDay);
    Frame();
    EXPECT_EQ(TextOf("TaskPanel/Progress"), "0/3");
    EXPECT_FALSE(Find("TaskPanel/Claim/Claimed"));

    // The press that brings the game back is handled ahead of the popup's next update.
    Tap("TaskPanel/ClaimTask");
    ASSERT_EQ(TextOf("TaskPanel/ClaimTask"), "领取");
    // Stops the panel's own update from noticing the new day, so the tap has to notice it. Had the
    // tap started a video instead, the progress would read 3/3.
    Panel().SetEnabled(false);
    Away(kDay);
    Tap("TaskPanel/ClaimTask");
    EXPECT_EQ(TextOf("TaskPanel/Progress"), "0/3");
}

TEST_F(TaskPanelTest, TheRandomGunTaskNamesTheGunOfTheCurrentPeriod) {
    LaunchWith({{1, TaskType::随机武器击杀怪物, "用x消灭僵尸", 5, BonusRType::金币, 1, 1, ""}});
    for (const auto& [type, title] :
         {std::pair(GunType::Shotgun, "用霰弹枪消灭僵尸"), {GunType::DMR, "用DMR消灭僵尸"}}) {
        // Set before opening, because the title has to show the gun type stored at that time in
        // place of the x.
        Prefs::SetInt(DataKeys::DailyRandomKillGunType, ToInt(type));
        Open();
        EXPECT_THAT(TextOf("TaskPanel/Tasks"), HasSubstr(title));
        Tap("TaskPanel/Close");
    }
}

} // namespace
} // namespace holdout::playtest

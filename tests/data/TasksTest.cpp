/*
 * Checks how reports of play advance the daily and weekly tasks. The fixture puts a small task
 * list in place of the loaded one, and the tests report actions through PlayerData, then read
 * progress from its getters or from the stored text. Both periods share their task ids, so a
 * mix-up between them shows in the numbers.
 */
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/storage/Prefs.h"
#include "support/EventSpy.h"

#include <gmock/gmock.h>

namespace holdout {
namespace {

using P = PlayerData;
using enum TaskType;

constexpr bool kDaily = true, kWeekly = false;

class Tasks : public testing::Test {
protected:
    Tasks() {
        // Loads first, because a load sets taskConfigAsset itself and would drop the list put in
        // below.
        GameConfig::LoadConfig();
        GameConfig::taskConfigAsset = &config;
    }

    const TaskConfigAsset config{{.tasks = {{1, 扫荡}, {2, 扫荡}, {3, 随机武器击杀怪物}, {4, 消耗体力}}},
                                 {.tasks = {{1, 随机武器击杀怪物}, {2, 扫荡}}}};
};

TEST_F(Tasks, AReportAdvancesEveryTaskOfItsTypePastTheTarget) {
    P::AddTaskProgress(扫荡, 12);
    // A negative amount is ignored, so both tasks stay at 12. Of the two energy changes only the 3
    // spent count, not the 10 gained.
    P::AddTaskProgress(扫荡, -5);
    P::AddCoin_Diamond_Energy(0, 0, -3);
    P::AddCoin_Diamond_Energy(0, 0, 10);
    EXPECT_EQ(Prefs::GetString("DailyTaskProgress"), R"({"1":12,"2":12,"4":3})");
    EXPECT_EQ(Prefs::GetString("WeekTaskProgress"), R"({"2":12})");
}

TEST_F(Tasks, KillsCountOnlyWithThePeriodsGunType) {
    // No weekly type is stored, and the Pistol kills count for that period. Rifle matches neither,
    // so its 100 must appear nowhere.
    Prefs::SetInt("DailyRandomKillGunType", ToInt(GunType::Sniper));
    P::AddRandomWeaponKillProgress(GunType::Sniper, 7);
    P::AddRandomWeaponKillProgress(GunType::Pistol, 2);
    P::AddRandomWeaponKillProgress(GunType::Rifle, 100);
    EXPECT_EQ(P::GetTaskProgress(3, kDaily), 7);
    EXPECT_EQ(P::GetTaskProgress(1, kWeekly), 2);
}

TEST_F(Tasks, TheDailyResetsLeaveTheWeekEvenAsALaunchsFirstUse) {
    P::AddTaskProgress(扫荡, 1);
    for (const bool period : {kDaily, kWeekly}) {
        P::SetTaskClaimed(2, period, true);
        P::SetActivityRewardClaimed(2, period, true);
        P::AddActivity(period, 1);
    }
    // Drops the state in memory, so the resets start from stored data alone; the second Load
    // proves that they saved their result.
    P::Load();
    P::ResetDailyTaskProgress();
    P::ResetDailyTaskClaimed();
    P::ResetDailyTaskActivity();
    P::ResetDailyActivityRewardClaimed();
    P::Load();
    const auto state = [](bool period) {
        return std::array<int, 4>{P::GetTaskProgress(2, period), P::GetTaskClaimed(2, period), P::GetActivity(period),
                                  P::GetActivityRewardClaimed(2, period)};
    };
    EXPECT_THAT(state(kDaily), testing::Each(0));
    EXPECT_THAT(state(kWeekly), testing::Each(1));
}

TEST_F(Tasks, AVideoIsAnnouncedEvenWithoutSuchATask) {
    const EventSpy finished(GameEvents::OnRewardedAdFinished);
    P::AddTaskProgress(扫荡, 1);
    // The list has no task of this type, yet the event must come, and the sweep before must not
    // raise it.
    P::AddTaskProgress(看广告, 1);
    EXPECT_EQ(finished.count, 1);
}

} // namespace
} // namespace holdout

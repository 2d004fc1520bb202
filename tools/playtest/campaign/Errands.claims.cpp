/*
 * Collects rewards by one path throughout: a tap on the claim button, then the wait for the
 * rewards and the closing of their popup. For the seven days, the tasks and the chests the profile
 * decides what is due, so controls with nothing to give are passed over. The sign-in and the
 * supply are tapped without such a check, once per call.
 */
#include "playtest/campaign/Errands.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

void Claim(std::string_view target) {
    Press(target);
    TakeRewards();
}

/// Opens the popup behind a side button of the home tab, and closes it afterwards.
void Visit(std::string_view side, const std::function<void()>& errand) {
    // Both control names come from the side: "Task" presses HomePanel/Task and later
    // TaskPanel/Close.
    OpenTab("Home");
    Press(fmt::format("HomePanel/{}", side));
    errand();
    Press(fmt::format("{}Panel/Close", side));
}

void ClaimPeriod(const TaskDefinition& period, bool isDaily) {
    const auto isDue = [&](const Task& task) {
        return PlayerData::GetTaskProgress(task.id, isDaily) >= task.targetCount &&
               !PlayerData::GetTaskClaimed(task.id, isDaily);
    };
    // The list keeps what is due at its top.
    RepeatUntil(
        "the tasks are claimed", [&] { return std::ranges::none_of(period.tasks, isDue); },
        [] { Claim("TaskPanel/ClaimTask"); });
    // The number is the chest's place in the row, so it must advance past skipped chests too: with
    // the first already claimed and the second due, the tap goes to Claim#2.
    for (int number = 1; const TaskReward& chest : period.rewards) {
        if (PlayerData::GetActivity(isDaily) >= chest.requiredActivity &&
            !PlayerData::GetActivityRewardClaimed(chest.id, isDaily)) {
            Claim(fmt::format("TaskPanel/Claim#{}", number));
        }
        ++number;
    }
}

} // namespace

void ClaimCalendars() {
    Visit("SignIn", [] { Claim("SignInPanel/Claim"); });
    Visit("Supply", [] { Claim("SupplyPanel/Claim"); });
    // Days missed earlier are caught up here, but the count stops at the number of weekdays
    // however long the profile has been played.
    const int lastDay = std::min(PlayerData::playDays, static_cast<int>(EnumValues<DayOfWeek>().size()));
    for (int day = 1; day <= lastDay; ++day) {
        if (PlayerData::IsSevenDayClaimed(day)) continue;
        Visit("SevenDay", [&] { Claim(fmt::format("SevenDayPanel/ClaimReward#{}", day)); });
    }
}

void ClaimTasks() {
    OpenTab("Home");
    if (!PlayerData::onlineRewardClaimed && PlayerData::onlineRewardRemainTime <= 0) Claim("HomePanel/OnlineReward");
    Visit("Task", [] {
        ClaimPeriod(GameConfig::TaskConfig()->dailyTask, true);
        Press("TaskPanel/OpenWeekTask");
        ClaimPeriod(GameConfig::TaskConfig()->weekTask, false);
    });
}

void ClaimChests(const Mission& mission) {
    // Indexed by the value of the mark, so the buttons must stay in the order of PassLevelType.
    constexpr std::array kChests{"HomePanel/EasyReward", "HomePanel/NormalReward", "HomePanel/HardReward"};
    for (const PassLevelType mark : EnumValues<PassLevelType>()) {
        if (!PlayerData::IsLevelCompleted(mission.Name(), mission.difficulty, mark) ||
            PlayerData::IsLevelRewardClaimed(mission.Name(), mission.difficulty, mark)) {
            continue;
        }
        Select(mission);
        Press(kChests[ToInt(mark)]);
        Claim("LevelRewardPanel/GetReward");
    }
}

void Sweep(const Mission& mission) {
    Select(mission);
    RepeatUntil(
        "the free sweeps are used",
        [&] { return PlayerData::dailyFreeSweepCountLeft <= 0 || PlayerData::energy <= mission.EnergyCost(); },
        [] { Claim("HomePanel/Sweep"); });
}

} // namespace holdout::playtest

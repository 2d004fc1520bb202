/*
 * Tracks the daily and weekly tasks: progress, claims, activity points, claimed chests and the gun
 * type wanted by the random weapon task. Period ties one period's fields together, so the same
 * code serves both. Accessors usually go through Loaded, which loads the task data and then picks
 * kDay or kWeek; a change is followed by a save that writes both periods. Game events arrive by
 * task type through AddTaskProgress, which finds the matching ids in an index built on first use.
 */
#include "data/PlayerData.h"

#include "data/FindRow.h"
#include "data/GameConfig.h"
#include "data/ProfileStore.h"

namespace holdout {

using namespace profile;

namespace {

/// The day's or the week's share of the profile's task fields.
struct Period {
    // These are references to PlayerData's static fields, so a write through a const Period still
    // changes the profile.
    std::map<int, int>& progress;
    std::map<int, bool>& claimed;
    std::map<int, bool>& chestsClaimed;
    int& activity;
    GunType& gunType;
    std::map<TaskType, std::vector<int>>& idsByType;
    const char* gunTypeKey;
    // Names the half of the task table to use without touching the table, which is looked up
    // afresh on each call of Tasks.
    TaskDefinition TaskConfigAsset::*definition;

    const std::vector<Task>& Tasks() const {
        // Static, so that the reference returned without a table stays valid after the call.
        static const std::vector<Task> kNone;
        const TaskConfigAsset* config = GameConfig::TaskConfig();
        return config ? (config->*definition).tasks : kNone;
    }

    void Advance(int id, int amount) const {
        // A negative amount counts as 0, so progress cannot be taken back this way, and a negative
        // stored value is lifted to 0. An id not seen before starts from 0.
        progress[id] = std::max(0, SaturatingAdd(progress[id], std::max(0, amount)));
    }

    void RandomizeGunType() const {
        gunType = Random::Pick(EnumValues<GunType>());
        // Has to reach the store at once, because GetRandomKillGunType reads the type from there
        // on every call.
        Write(gunTypeKey, gunType);
    }
};

// The values follow the field order of Period. Task claims and chest claims have the same type, so
// the compiler would not notice the two being swapped.
const Period kDay{PlayerData::dailyTaskProgress,          PlayerData::dailyTaskClaimed,
                  PlayerData::dailyActivityRewardClaimed, PlayerData::dailyTaskActivity,
                  PlayerData::dailyRandomKillGunType,     PlayerData::dailyTaskTypeToIds,
                  DataKeys::DailyRandomKillGunType,       &TaskConfigAsset::dailyTask};
const Period kWeek{PlayerData::weekTaskProgress,          PlayerData::weekTaskClaimed,
                   PlayerData::weekActivityRewardClaimed, PlayerData::weekTaskActivity,
                   PlayerData::weekRandomKillGunType,     PlayerData::weekTaskTypeToIds,
                   DataKeys::WeekRandomKillGunType,       &TaskConfigAsset::weekTask};

void EnsureTasksLoaded() {
    PlayerData::EnsureTaskProgressInited();
    PlayerData::EnsureTaskClaimedInited();
    PlayerData::EnsureActivityRewardClaimedInited();
}

// Loading comes before the fields are handed out; a load that ran later would overwrite what the
// caller had just changed.
const Period& Loaded(bool isDaily) {
    EnsureTasksLoaded();
    return isDaily ? kDay : kWeek;
}

/// Loads first, because the other period's field is saved along with this one.
template <class Field>
void Reset(Field& field, void (*save)()) {
    EnsureTasksLoaded();
    // Empties a map or sets a number to 0. ResetDailyTaskProgress, for example, clears the daily
    // map and writes the weekly one back unchanged.
    field = {};
    save();
}

} // namespace

// The flag limits the read to the first use, so later calls keep what is in memory.
void PlayerData::EnsureTaskProgressInited() {
    EnsureLoaded();
    if (!_taskProgressLoaded) LoadTaskProgress();
}

void PlayerData::EnsureTaskClaimedInited() {
    EnsureLoaded();
    if (!_taskClaimedLoaded) LoadTaskClaimed();
}

void PlayerData::EnsureActivityRewardClaimedInited() { EnsureLoaded(); }

// Has no flag and reads the store each time. A missing or unknown code becomes Pistol.
void PlayerData::EnsureRandomKillGunTypesInited() {
    for (const Period* period : {&kDay, &kWeek}) period->gunType = ReadEnum(period->gunTypeKey, GunType::Pistol);
}

void PlayerData::EnsureTaskTypeIndexInited() {
    // The flag is raised before the build, since a second pass would append every id again and
    // count each event twice. The task tables must be available by the first call, as the index is
    // not rebuilt.
    if (std::exchange(_taskIndexBuilt, true)) return;
    for (const Period* period : {&kDay, &kWeek}) {
        for (const Task& task : period->Tasks()) period->idsByType[task.taskType].push_back(task.id);
    }
}

void PlayerData::LoadTaskProgress() {
    ReadJson(DataKeys::DailyTaskProgress, dailyTaskProgress);
    ReadJson(DataKeys::WeekTaskProgress, weekTaskProgress);
    _taskProgressLoaded = true;
}

void PlayerData::SaveTaskProgress() {
    // Both maps are written below, so saving before they are loaded would replace stored progress
    // with empty maps.
    EnsureTaskProgressInited();
    Write(DataKeys::DailyTaskProgress, dailyTaskProgress);
    Write(DataKeys::WeekTaskProgress, weekTaskProgress);
}

void PlayerData::LoadTaskClaimed() {
    ReadJson(DataKeys::DailyTaskClaimed, dailyTaskClaimed);
    ReadJson(DataKeys::WeekTaskClaimed, weekTaskClaimed);
    _taskClaimedLoaded = true;
}

void PlayerData::SaveTaskClaimed() {
    EnsureTaskClaimedInited();
    Write(DataKeys::DailyTaskClaimed, dailyTaskClaimed);
    Write(DataKeys::WeekTaskClaimed, weekTaskClaimed);
}

void PlayerData::LoadTaskActivity() {
    dailyTaskActivity = ReadCount(DataKeys::DailyTaskActivity);
    weekTaskActivity = ReadCount(DataKeys::WeekTaskActivity);
}

void PlayerData::SaveTaskActivity() {
    Write(DataKeys::DailyTaskActivity, dailyTaskActivity);
    Write(DataKeys::WeekTaskActivity, weekTaskActivity);
}

void PlayerData::LoadActivityRewardClaimed() {
    ReadJson(DataKeys::DailyActivityRewardClaimed, dailyActivityRewardClaimed);
    ReadJson(DataKeys::WeekActivityRewardClaimed, weekActivityRewardClaimed);
}

void PlayerData::SaveActivityRewardClaimed() {
    Write(DataKeys::DailyActivityRewardClaimed, dailyActivityRewardClaimed);
    Write(DataKeys::WeekActivityRewardClaimed, weekActivityRewardClaimed);
}

// One event advances every task of its type in both periods, and a single save follows. A type
// without tasks yields an empty id list and changes no progress.
void PlayerData::AddTaskProgress(TaskType type, int amount) {
    EnsureTaskTypeIndexInited();
    for (const bool isDaily : {true, false}) {
        const Period& period = Loaded(isDaily);
        for (const int id : ValueOf(period.idsByType, type)) period.Advance(id, amount);
    }
    SaveTaskProgress();
    // Sent after the save, so a listener that asks for task progress gets the new count.
    if (type == TaskType::看广告) EventManager::TriggerEvent(GameEvents::OnRewardedAdFinished);
}

// The id is not looked up in the task table, so the caller must pass one that belongs to the
// chosen period.
void PlayerData::AddTaskProgressForPeriod(int id, bool isDaily, int amount) {
    Loaded(isDaily).Advance(id, amount);
    SaveTaskProgress();
}

// Each period has its own gun type: if the day wants Pistol and the week another type, a Pistol
// kill advances the daily task alone.
void PlayerData::AddRandomWeaponKillProgress(GunType weaponType, int amount) {
    for (const bool isDaily : {true, false}) {
        const int id = GetTaskIdByType(TaskType::随机武器击杀怪物, isDaily);
        if (id > 0 && weaponType == GetRandomKillGunType(isDaily)) AddTaskProgressForPeriod(id, isDaily, amount);
    }
}

int PlayerData::GetTaskProgress(int id, bool isDaily) { return std::max(0, ValueOf(Loaded(isDaily).progress, id)); }

void PlayerData::SetTaskProgress(int id, bool isDaily, int value) {
    Loaded(isDaily).progress[id] = std::max(0, value);
    SaveTaskProgress();
}

bool PlayerData::GetTaskClaimed(int id, bool isDaily) { return ValueOf(Loaded(isDaily).claimed, id); }

// Only records the claim; reaching the target and paying the reward are not handled here.
void PlayerData::SetTaskClaimed(int id, bool isDaily, bool claimed) {
    Loaded(isDaily).claimed[id] = claimed;
    SaveTaskClaimed();
}

int PlayerData::GetActivity(bool isDaily) { return std::max(0, Loaded(isDaily).activity); }

// Points only grow here, as a negative amount counts as 0. The event follows the save so that
// listeners read the new total.
void PlayerData::AddActivity(bool isDaily, int amount) {
    int& activity = Loaded(isDaily).activity;
    activity = std::max(0, SaturatingAdd(activity, std::max(0, amount)));
    SaveTaskActivity();
    EventManager::TriggerEvent(GameEvents::OnCurrencyChange);
}

bool PlayerData::GetActivityRewardClaimed(int id, bool isDaily) { return ValueOf(Loaded(isDaily).chestsClaimed, id); }

void PlayerData::SetActivityRewardClaimed(int id, bool isDaily, bool claimed) {
    Loaded(isDaily).chestsClaimed[id] = claimed;
    SaveActivityRewardClaimed();
}

int PlayerData::GetTaskIdByType(TaskType type, bool isDaily) {
    const Task* task = FindRow((isDaily ? kDay : kWeek).Tasks(), &Task::taskType, type);
    // Task ids start above 0, which leaves 0 free to mean that the period has no such task.
    return task ? task->id : 0;
}

GunType PlayerData::GetRandomKillGunType(bool isDaily) {
    EnsureRandomKillGunTypesInited();
    return (isDaily ? kDay : kWeek).gunType;
}

void PlayerData::RandomizeDailyRandomKillGunType() { kDay.RandomizeGunType(); }
void PlayerData::RandomizeWeekRandomKillGunType() { kWeek.RandomizeGunType(); }

void PlayerData::ResetDailyTaskProgress() { Reset(dailyTaskProgress, SaveTaskProgress); }
void PlayerData::ResetWeekTaskProgress() { Reset(weekTaskProgress, SaveTaskProgress); }
void PlayerData::ResetDailyTaskClaimed() { Reset(dailyTaskClaimed, SaveTaskClaimed); }
void PlayerData::ResetWeekTaskClaimed() { Reset(weekTaskClaimed, SaveTaskClaimed); }
void PlayerData::ResetDailyActivityRewardClaimed() { Reset(dailyActivityRewardClaimed, SaveActivityRewardClaimed); }
void PlayerData::ResetWeekActivityRewardClaimed() { Reset(weekActivityRewardClaimed, SaveActivityRewardClaimed); }
// Sets the points to 0 without sending OnCurrencyChange, unlike AddActivity.
void PlayerData::ResetDailyTaskActivity() { Reset(dailyTaskActivity, SaveTaskActivity); }
void PlayerData::ResetWeekTaskActivity() { Reset(weekTaskActivity, SaveTaskActivity); }

} // namespace holdout

/*
 * Photographs the panels that hand out rewards: tasks, the two calendars, supply and sharing. Each
 * section opens its panel from a button on the home screen and closes it again, so that the next
 * section can tap its own button. The claims made and the days skipped on the way stay in the
 * running profile.
 */
#include "data/PlayerData.h"
#include "playtest/driver/Hands.h"
#include "playtest/gallery/Pictures.h"

namespace holdout::playtest {
namespace {

constexpr double kDaySeconds = 24 * 60 * 60;

void Open(const std::string& button) {
    Tap("HomePanel/" + button);
    Wait(0.6);
}

void ShootTasks(Album& album) {
    PlayerData::AddTaskProgress(TaskType::消耗体力, 7);
    PlayerData::AddActivity(true, 35);
    Open("Task");
    Tap("TaskPanel/ClaimTask");
    Tap("TaskPanel/Claim");
    album.Snap("TaskPanel", 1.2);

    Tap("TaskPanel/OpenWeekTask");
    album.Snap("TaskPanel-week");

    Tap("TaskPanel/OpenDailyTask");
    // One drag carries the list no further than from a title to the activity row, so the end takes
    // two.
    for (int swipe = 0; swipe < 2; ++swipe) Drag("TaskPanel/Title#5", "TaskPanel/Activity");
    album.Snap("TaskPanel-end", 2);
    Tap("TaskPanel/Close");
}

/// Two days later, one of them missed.
void ShootCalendars(Album& album) {
    Open("SignIn");
    Tap("SignInPanel/Claim");
    Tap("SignInPanel/Close");
    Away(2 * kDaySeconds);
    Open("SignIn");
    album.Snap("SignInPanel");
    Tap("SignInPanel/Close");

    Open("SevenDay");
    Tap("SevenDayPanel/ClaimReward");
    album.Snap("SevenDayPanel", 1.2);
    Tap("SevenDayPanel/Close");
}

} // namespace

void ShootRewards(Album& album) {
    ShootTasks(album);
    ShootCalendars(album);

    Open("Supply");
    album.Snap("SupplyPanel");
    Tap("SupplyPanel/Close");

    Open("Share");
    Tap("SharePanel/Share");
    album.Snap("SharePanel");
    Tap("SharePanel/Close");
}

} // namespace holdout::playtest

/*
 * Draws one task's row and handles its button. The stored progress and claimed flag decide what
 * the row shows and what a click does: an open task starts a video that completes it, and a
 * completed one pays its reward once. A claim is announced by an event, on which the panel sorts
 * its rows again.
 */
#include "meta/tasks/TaskItem.h"

#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "meta/tasks/TaskPanel.h"
#include "meta/tasks/TaskPayout.h"
#include "services/SdkTool.h"

namespace holdout {

void TaskItem::Init(const Task& task, bool daily) {
    taskData = task;
    isDaily = daily;
    activityText->Format("+{}", task.activity);
    ShowTaskReward(*rewardIcon, task.bonusRType);
    rewardCountText->Format("x{}", task.amount);
    // Only a task about watching videos listens for them, since a video shown elsewhere may change
    // its progress while the row is on screen.
    if (task.taskType == TaskType::看广告) {
        EventManager::AddListener(GameEvents::OnRewardedAdFinished, this, &TaskItem::OnTaskProgressUpdated);
    }
    UpdateView();
}

void TaskItem::OnDestroy() {
    EventManager::RemoveListener(GameEvents::OnRewardedAdFinished, this, &TaskItem::OnTaskProgressUpdated);
}

void TaskItem::UpdateView() {
    // The row outlives the period, and the next one may ask for another type of gun.
    titleText->SetText(GetTitleText(taskData));

    const int progress = PlayerData::GetTaskProgress(taskData.id, isDaily);
    progressText->Format("{}/{}", progress, ShownTarget());
    fill->fillAmount = Fraction(progress, ShownTarget());

    // A claimed row hides the whole button and shows the done mark. Otherwise the button carries
    // the video mark while the task is open and the claim text once it is complete.
    videoButton->GetObject().Parent()->SetActive(!IsClaimed());
    completeObj->SetActive(IsClaimed());
    videoButton->GetObject().SetActive(!IsCompleted());
    claimText->GetObject().SetActive(IsCompleted());
}

bool TaskItem::IsCompleted() const { return PlayerData::GetTaskProgress(taskData.id, isDaily) >= taskData.targetCount; }

bool TaskItem::IsClaimed() const { return PlayerData::GetTaskClaimed(taskData.id, isDaily); }

void TaskItem::OnClickClaimTask() {
    // A button that still offers yesterday's reward must not start a video.
    if (auto* panel = GetObject().GetInParents<TaskPanel>(); panel && panel->FollowNewDay()) return;
    if (!IsCompleted()) return SdkTool::ShowRewardedAd({this, &TaskItem::CompleteByVideo});
    if (IsClaimed()) return;

    // Read before the claim event, whose handler reorders the rows and may move this one.
    const Vec2 start = rewardIcon->GetObject().Position();
    GrantTaskReward(taskData.bonusRType, taskData.amount);
    // The flag must be set before the event below, because the panel sorts by it, and it is what
    // stops a second click from paying again.
    PlayerData::SetTaskClaimed(taskData.id, isDaily, true);
    PlayerData::AddActivity(isDaily, taskData.activity);
    EventManager::TriggerEvent(GameEvents::OnTaskClaimed);
    UpdateView();
    FlyTaskReward(start, GetObject(), taskData.bonusRType, taskData.amount);
}

void TaskItem::CompleteByVideo() {
    PlayerData::AddTaskProgress(TaskType::看广告, 1);
    // Comes after the count above so that this row ends exactly at its target, even if it is
    // itself a task about watching videos: with a target of 5 and progress of 2, it ends at 5.
    PlayerData::SetTaskProgress(taskData.id, isDaily, ShownTarget());
    UpdateView();
}

std::string TaskItem::GetTitleText(const Task& task) const {
    if (task.taskType != TaskType::随机武器击杀怪物) return task.title;
    const std::string_view gun = GetGunTypeChinese(PlayerData::GetRandomKillGunType(isDaily));
    // A title without the placeholder is replaced by the gun's name alone.
    if (task.title.find('x') == std::string::npos) return std::string(gun);

    std::string title;
    // Each 'x' gives way to the gun's name. Going byte by byte is fine for Chinese text, as in
    // UTF-8 an ASCII letter never occurs inside a longer character.
    for (const char& byte : task.title) title += byte == 'x' ? gun : std::string_view(&byte, 1);
    return title;
}

std::string_view TaskItem::GetGunTypeChinese(GunType type) {
    switch (type) {
    case GunType::Pistol: return "手枪";
    case GunType::Submachine: return "冲锋枪";
    case GunType::Shotgun: return "霰弹枪";
    case GunType::Sniper: return "狙击枪";
    case GunType::Rifle: return "步枪";
    case GunType::MachineGun: return "机枪";
    case GunType::DMR: return "DMR";
    }
    // Reached by a value outside the listed types, so the title still reads as a word.
    return "武器";
}

} // namespace holdout

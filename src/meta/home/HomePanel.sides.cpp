/*
 * Opens the popups behind the home screen's side buttons and keeps the tip markers on those
 * buttons. A click runs through OpenSidePopup, which hides the button's tip before the popup
 * opens. Tips come on in two ways: UpdateClaimTipsOnOpen works out three of them from PlayerData,
 * and the events in kTipEvents call a handler for a single tip while the panel is subscribed.
 */
#include "meta/home/HomePanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "meta/equipment/CodexPanel.h"
#include "meta/home/SettingPanel.h"
#include "meta/home/TemplateParts.h"
#include "meta/rewards/SevenDayPanel.h"
#include "meta/rewards/SharePanel.h"
#include "meta/rewards/SignInPanel.h"
#include "meta/rewards/SupplyPanel.h"
#include "meta/tasks/TaskPanel.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace holdout {
namespace {

// Days count from 1 and are capped at 第七天: playDays of 3 checks days 1, 2 and 3, and playDays of 0
// checks none and gives false.
bool HasSevenDayReward() {
    for (int day = 1; day <= std::min(PlayerData::playDays, ToInt(DayOfWeek::第七天)); ++day) {
        if (!PlayerData::IsSevenDayClaimed(day)) return true;
    }
    return false;
}

bool HasFinishedTask(const TaskDefinition& period, bool isDaily) {
    return std::ranges::any_of(period.tasks, [isDaily](const Task& task) {
        // A target below 1 counts as 1, so a task with no progress never shows as finished.
        return PlayerData::GetTaskProgress(task.id, isDaily) >= std::max(1, task.targetCount) &&
               !PlayerData::GetTaskClaimed(task.id, isDaily);
    });
}

} // namespace

// Subscribing and unsubscribing both walk this table, so a new entry is added and removed alike.
// 分享 has no event here.
const HomePanel::TipEvent HomePanel::kTipEvents[] = {
    {GameEvents::OnHomeTipSevenDay, &HomePanel::OnTipSevenDay},
    {GameEvents::OnHomeTipSupply, &HomePanel::OnTipSupply},
    {GameEvents::OnHomeTipSignIn, &HomePanel::OnTipSignIn},
    {GameEvents::OnHomeTipSetting, &HomePanel::OnTipSetting},
    {GameEvents::OnHomeTipTask, &HomePanel::OnTipTask},
    {GameEvents::OnHomeTipCodex, &HomePanel::OnTipCodex},
};

template <class Popup>
void HomePanel::OpenSidePopup(HomeTipIndex tip) {
    // The tip goes off on opening, even if the player then claims nothing; it stays off until an
    // event or UpdateClaimTipsOnOpen turns it on again.
    SetTipActive(tip, false);
    PlayClick();
    UIManager::Instance()->OpenPanel<Popup>(true);
}

void HomePanel::OnClickSevenDay() { OpenSidePopup<SevenDayPanel>(HomeTipIndex::七日); }
void HomePanel::OnClickSupply() { OpenSidePopup<SupplyPanel>(HomeTipIndex::后勤); }
void HomePanel::OnClickSignIn() { OpenSidePopup<SignInPanel>(HomeTipIndex::签到); }
void HomePanel::OnClickSetting() { OpenSidePopup<SettingPanel>(HomeTipIndex::设置); }
void HomePanel::OnClickTask() { OpenSidePopup<TaskPanel>(HomeTipIndex::任务); }
void HomePanel::OnClickCodex() { OpenSidePopup<CodexPanel>(HomeTipIndex::图鉴); }
void HomePanel::OnClickShare() { OpenSidePopup<SharePanel>(HomeTipIndex::分享); }

void HomePanel::SetTipActive(HomeTipIndex tip, bool on) { SetShown(PartAt(tipsSkeleton, IndexOf(tip)), on); }

void HomePanel::UpdateClaimTipsOnOpen() {
    // Notes which play day these tips were worked out for.
    claimTipsPlayDay = PlayerData::playDays;
    SetTipActive(HomeTipIndex::七日, HasSevenDayReward());
    SetTipActive(HomeTipIndex::签到, !PlayerData::IsDayClaimed(PlayerData::GetCurrentCycleDay()));
    const TaskConfigAsset* tasks = GameConfig::TaskConfig();
    // Without a task config the tip is switched off, not left as it was.
    SetTipActive(HomeTipIndex::任务,
                 tasks && (HasFinishedTask(tasks->dailyTask, true) || HasFinishedTask(tasks->weekTask, false)));
}

void HomePanel::SubscribeTipEvents() {
    for (const auto& [name, handler] : kTipEvents) EventManager::AddListener(name, this, handler);
}

// Passes the same object and handlers as SubscribeTipEvents, which is what identifies the
// listeners to remove.
void HomePanel::UnsubscribeTipEvents() {
    for (const auto& [name, handler] : kTipEvents) EventManager::RemoveListener(name, this, handler);
}

} // namespace holdout

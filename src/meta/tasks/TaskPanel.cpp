/*
 * Runs the task popup: its two tabs, the rows of tasks and the chests along the activity bar.
 * Choosing a tab leads through SelectPeriod to ShowPeriod, which builds what is lacking, shows one
 * period's items, hides the other's and refreshes them from the player's data. FollowNewDay,
 * called on each update and before a claim, comes to the same ShowPeriod when the day has turned.
 * While the panel is open, events keep the bar, the chests and the order of the rows up to date.
 */
#include "meta/tasks/TaskPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/gui/ScrollView.h"
#include "framework/EventManager.h"
#include "services/AudioManager.h"
#include "services/TimeManager.h"
#include "ui/Motions.h"
#include "ui/UIManager.h"
#include "ui/UIShowPopupAnimator.h"

#include <algorithm>

namespace holdout {
namespace {

constexpr Motions::PulseStep kTabPulse[] = {{0.9f, 0.06f}, {1.1f, 0.1f, Ease::OutBack}, {1, 0.08f, Ease::InOutQuad}};

float FullActivity(bool isDaily) {
    const BasicGameConfig& economy = GameConfig::Economy();
    return static_cast<float>(isDaily ? economy.dailyTaskFullActivity : economy.weekTaskFullActivity);
}

/// How far along the bar that much activity is, 0..1.
float ShareOf(int activity, float full) { return activity > 0 ? Clamp01(static_cast<float>(activity) / full) : 0; }

template <class Item>
void SetAllActive(const std::vector<Ref<Item>>& items, bool active) {
    for (const Item* item : items) item->GetObject().SetActive(active);
}

} // namespace

void TaskPanel::OnPanelOpened() {
    UIShowPopupAnimator::PlayOpen(body);
    EventManager::AddListener(GameEvents::OnCurrencyChange, this, &TaskPanel::OnActivityChangedEvent);
    EventManager::AddListener(GameEvents::OnTaskClaimed, this, &TaskPanel::OnTaskClaimedEvent);
    // Opening always starts on the daily tab, and this call also builds and fills the contents.
    OnClickOpenDailyTask();
}

void TaskPanel::OnPanelClosed() {
    // Mirrors OnPanelOpened: each listener added there is removed here, or opening the panel again
    // would register it twice.
    EventManager::RemoveListener(GameEvents::OnCurrencyChange, this, &TaskPanel::OnActivityChangedEvent);
    EventManager::RemoveListener(GameEvents::OnTaskClaimed, this, &TaskPanel::OnTaskClaimedEvent);
}

void TaskPanel::OnClickClose() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    UIManager::Instance()->ClosePanel();
}

void TaskPanel::SelectPeriod(bool isDaily) {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    UpdateTab(*dailyImage, *dailyText, isDaily);
    UpdateTab(*weekImage, *weekText, !isDaily);
    // Set before the drawing, because the event handlers and FollowNewDay read it to know which
    // period is on screen.
    _isDailyMode = isDaily;
    ShowPeriod(isDaily);
}

bool TaskPanel::FollowNewDay() {
    // The day must be brought up to date first, or the comparison below would use the old one.
    // ShowPeriod records the new day, so the next call answers false.
    TimeManager::Instance()->FollowTheDay();
    if (_shownPlayDay == PlayerData::playDays) return false;
    ShowPeriod(_isDailyMode);
    return true;
}

void TaskPanel::ShowPeriod(bool isDaily) {
    _shownPlayDay = PlayerData::playDays;
    // The order matters: items are built before they are shown, rows are shown before they are
    // refreshed and sorted, and each chest's breathing is stopped before it is decided anew.
    // Without a config the building is skipped and the rest works on the items there are.
    if (const TaskConfigAsset* config = GameConfig::TaskConfig()) {
        const TaskDefinition& def = isDaily ? config->dailyTask : config->weekTask;
        BuildRewards(def, FullActivity(isDaily), isDaily);
        BuildTaskItems(def, isDaily);
    }
    ShowTaskItems(isDaily);
    ShowRewardItems(isDaily);
    RefreshTaskItems(isDaily);
    UpdateCurrentActivity(isDaily);
    ResetRewardBreathAnimations(isDaily);
    UpdateRewardBreathAnimations(isDaily);
}

void TaskPanel::UpdateTab(Image& image, Text& text, bool clicked) {
    const SpritesConfig* config = GameConfig::SpritesConfig();
    if (!config) return;
    const UISprites& sprites = config->uiSprites;
    image.sprite = clicked ? sprites.dailyWeekClickedIcon : sprites.dailyWeekUnclickedIcon;
    image.SetNativeSize();
    Object& tab = image.GetObject();
    tab.SetAnchoredPosition({tab.AnchoredPosition().x, clicked ? kSelectedTabY : kUnselectedTabY});
    text.color = clicked ? sprites.dailyWeekClickedTextColor : sprites.dailyWeekUnclickedTextColor;
    text.outlineColor = clicked ? sprites.dailyWeekClickedTextStrokeColor : sprites.dailyWeekUnclickedTextStrokeColor;
    // Only the chosen tab pulses; the other just changes its look.
    if (!clicked) return;
    PlayTabTween(tab);
    PlayTabTween(text.GetObject());
}

void TaskPanel::PlayTabTween(Object& part) {
    // The scale is stored the first time a part is seen, and try_emplace keeps that value
    // afterwards. Reading it afresh on a quick second tap could take a mid-pulse scale as the
    // resting one.
    const Vec2 rest = originalScales.try_emplace(part.Id(), part.LocalScale()).first->second;
    Motions::PulseFrom(part, rest, kTabPulse);
}

void TaskPanel::BuildTaskItems(const TaskDefinition& def, bool isDaily) {
    Rows& rows = RowsOf(isDaily);
    // Existing rows are kept, so a new day or a return to the tab only refreshes them.
    if (!taskListRoot || !taskItemPrefab || !rows.empty()) return;
    for (const Task& task : def.tasks) {
        Object& row = taskItemPrefab->Instantiate(taskListRoot);
        row.SetName(fmt::format("{}TaskItem_{}", isDaily ? "Daily" : "Week", task.taskType));
        // Rows start hidden; ShowTaskItems turns on those of the chosen period.
        row.SetActive(false);
        rows.emplace_back(row.Get<TaskItem>())->Init(task, isDaily);
    }
}

void TaskPanel::ShowTaskItems(bool showDaily) {
    SetAllActive(dailyTaskItems, showDaily);
    SetAllActive(weekTaskItems, !showDaily);
    // What can be claimed is at the top.
    if (auto* list = taskListRoot ? taskListRoot->GetInParents<ScrollView>() : nullptr) list->SetOffset(0);
}

void TaskPanel::RefreshTaskItems(bool isDaily) {
    Rows& rows = RowsOf(isDaily);
    for (TaskItem* row : rows) row->UpdateView();
    // Sorts by state first and id second: a claimable task with id 7, as (0, 7), comes before an
    // open one with id 2, as (1, 2). The vector itself is reordered, and the loop below copies its
    // order to the screen.
    std::ranges::sort(rows, {},
                      [](const TaskItem* row) { return std::pair(GetTaskSortScore(*row), row->taskData.id); });
    for (int place = 0; const TaskItem* row : rows) row->GetObject().SetSiblingIndex(place++);
}

int TaskPanel::GetTaskSortScore(const TaskItem& item) {
    // Tested first, because a claimed task normally still counts as completed and would otherwise
    // go to the top.
    if (item.IsClaimed()) return 2;
    return item.IsCompleted() ? 0 : 1;
}

void TaskPanel::BuildRewards(const TaskDefinition& def, float totalActivity, bool isDaily) {
    if (!taskRewardRoot || !taskRewardPrefab) return;
    Chests& chests = ChestsOf(isDaily);
    if (chests.size() != def.rewards.size()) {
        // The exchange empties the member before the old chests are destroyed, so it holds none of
        // them while the new ones are added.
        for (const TaskRewardItem* chest : std::exchange(chests, {})) chest->GetObject().Destroy();
        while (chests.size() < def.rewards.size()) {
            chests.emplace_back(taskRewardPrefab->Instantiate(taskRewardRoot).Get<TaskRewardItem>());
        }
    }

    const float width = taskRewardRoot->Size().x;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        const TaskReward& reward = def.rewards[i];
        Object& chest = chests[i]->GetObject();
        // Measured from the middle of the bar. With a width of 600 and a full activity of 100, a
        // chest at 50 sits at 300 - 300 = 0, one at 20 at -180, and one at 100 or more at the
        // right end, 300.
        const float x = width * ShareOf(reward.requiredActivity, totalActivity) - width / 2;
        chest.SetAnchoredPosition({x, chest.AnchoredPosition().y});
        // Runs on every ShowPeriod, also for chests that were kept, so they take up their reward's
        // current values.
        chests[i]->Init(reward.bonusRType, reward.amount, reward.requiredActivity, isDaily, reward.id);
    }
}

void TaskPanel::ShowRewardItems(bool showDaily) {
    SetAllActive(dailyRewardItems, showDaily);
    SetAllActive(weekRewardItems, !showDaily);
}

void TaskPanel::UpdateCurrentActivity(bool isDaily) {
    const int activity = PlayerData::GetActivity(isDaily);
    currentActivityText->SetNumber(activity);
    // The share is clamped, so activity beyond the full amount leaves the bar full while the
    // number still shows it all.
    currentActivityFillImage->fillAmount = ShareOf(activity, FullActivity(isDaily));
}

void TaskPanel::ResetRewardBreathAnimations(bool isDaily) {
    for (TaskRewardItem* chest : ChestsOf(isDaily)) chest->StopBreath();
}

void TaskPanel::UpdateRewardBreathAnimations(bool isDaily) {
    for (TaskRewardItem* chest : ChestsOf(isDaily)) chest->UpdateBreathByActivity();
}

void TaskPanel::OnActivityChangedEvent() {
    // Only the period on screen is redrawn; the other is brought up to date by ShowPeriod when its
    // tab is chosen.
    UpdateCurrentActivity(_isDailyMode);
    UpdateRewardBreathAnimations(_isDailyMode);
}

} // namespace holdout

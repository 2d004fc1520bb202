#pragma once

#include "meta/tasks/TaskItem.h"
#include "meta/tasks/TaskRewardItem.h"
#include "ui/PanelBase.h"

#include <map>
#include <vector>

namespace holdout {

/// The popup of the daily and the weekly tasks, each with its activity bar and the chests along it.
class TaskPanel final : public PanelBase {
public:
    /// How far below the body's centre a tab sits.
    static constexpr float kSelectedTabY = -487, kUnselectedTabY = -480;

    Ref<Object> body;
    const Template* taskRewardPrefab = nullptr;
    const Template* taskItemPrefab = nullptr;
    Ref<Text> currentActivityText;
    Ref<Image> currentActivityFillImage;
    Ref<Image> dailyImage, weekImage;
    Ref<Text> dailyText, weekText;
    Ref<Object> taskRewardRoot; ///< As wide as the bar.
    Ref<Object> taskListRoot;

    void OnClickOpenDailyTask() { SelectPeriod(true); }
    void OnClickOpenWeekTask() { SelectPeriod(false); }
    void OnClickClose();
    void OnRewardClaimed(bool isDaily) { UpdateRewardBreathAnimations(isDaily); }
    /// If the day has turned since the rows were drawn, shows the new day's tasks and answers true.
    bool FollowNewDay();

    void OnUpdate() override { FollowNewDay(); }
    void OnPanelOpened() override;
    void OnPanelClosed() override;

    static void RegisterTemplate();

private:
    using Rows = std::vector<Ref<TaskItem>>;
    using Chests = std::vector<Ref<TaskRewardItem>>;

    Rows& RowsOf(bool isDaily) { return isDaily ? dailyTaskItems : weekTaskItems; }
    Chests& ChestsOf(bool isDaily) { return isDaily ? dailyRewardItems : weekRewardItems; }

    void SelectPeriod(bool isDaily);
    void ShowPeriod(bool isDaily);
    void UpdateTab(Image& image, Text& text, bool clicked);
    void PlayTabTween(Object& part);

    /// Once for each period.
    void BuildTaskItems(const TaskDefinition& def, bool isDaily);
    void ShowTaskItems(bool showDaily);
    void RefreshTaskItems(bool isDaily);
    /// Claimable rows come first, then open ones, then claimed ones.
    static int GetTaskSortScore(const TaskItem& item);

    /// Keeps the chests that there are, if their number is right.
    void BuildRewards(const TaskDefinition& def, float totalActivity, bool isDaily);
    void ShowRewardItems(bool showDaily);
    void UpdateCurrentActivity(bool isDaily);
    void ResetRewardBreathAnimations(bool isDaily);
    void UpdateRewardBreathAnimations(bool isDaily);

    void OnActivityChangedEvent();
    void OnTaskClaimedEvent() { RefreshTaskItems(_isDailyMode); }

    std::map<int, Vec2> originalScales; ///< Of the tabs' parts, by object id.
    Rows dailyTaskItems, weekTaskItems; ///< In the order shown.
    Chests dailyRewardItems, weekRewardItems;
    bool _isDailyMode = true;
    int _shownPlayDay = 0;
};

} // namespace holdout

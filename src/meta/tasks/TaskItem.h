#pragma once

#include "data/RewardTables.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// One task's row. Its button completes an open task for a video, and claims a completed one.
class TaskItem final : public Component {
public:
    static constexpr std::string_view kTemplate = "TaskItem";

    Ref<Text> titleText, activityText, progressText;
    Ref<Image> fill;
    Ref<Image> rewardIcon;
    Ref<Text> rewardCountText;
    Ref<Image> videoButton; ///< The video mark; its parent is the button.
    Ref<Text> claimText;    ///< What the button says without the mark.
    Ref<Object> completeObj;
    Task taskData;
    bool isDaily = true;

    void Init(const Task& task, bool daily);
    void UpdateView();
    bool IsCompleted() const;
    bool IsClaimed() const;
    void OnClickClaimTask();
    void OnTaskProgressUpdated() { UpdateView(); }

    std::string GetTitleText(const Task& task) const;
    static std::string_view GetGunTypeChinese(GunType type);

    void OnDestroy() override;

    static void RegisterTemplate();

private:
    int ShownTarget() const { return std::max(1, taskData.targetCount); }
    void CompleteByVideo();
};

} // namespace holdout

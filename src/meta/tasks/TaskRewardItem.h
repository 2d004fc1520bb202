#pragma once

#include "data/Enums.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// A chest on the activity bar. It breathes while it can be claimed.
class TaskRewardItem final : public Component {
public:
    static constexpr std::string_view kTemplate = "TaskRewardItem";

    Ref<Image> rewardIconImage;
    Ref<Text> rewardNumText, activityNumText;
    Ref<Object> check;
    Ref<Image> videoButton; ///< The chest's face, where the flying icons start.

    void Init(BonusRType type, int amount, int activity, bool daily, int id);
    void OnClickClaim();
    void UpdateBreathByActivity();
    void StartBreath();
    void StopBreath();

    void OnDisable() override { StopBreath(); }

    static void RegisterTemplate();

private:
    bool IsClaimed() const;
    bool IsReached() const;
    void ShowClaimed();

    BonusRType rewardType{};
    int rewardNum = 0, rewardId = 0;
    bool isDaily = true;
    int requiredActivity = 0;
    Tween breathTween;
    Vec2 originalScale{1};
};

} // namespace holdout

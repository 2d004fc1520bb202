/*
 * Runs one chest of the activity bar: Init fills it, a click pays it once the activity suffices,
 * and a looping tween marks it as claimable. The claimed state and the activity are read from
 * PlayerData at each check, so they are not kept here. UpdateBreathByActivity has to be called
 * again when the activity changes.
 */
#include "meta/tasks/TaskRewardItem.h"

#include "data/PlayerData.h"
#include "meta/tasks/TaskPanel.h"
#include "meta/tasks/TaskPayout.h"
#include "ui/TipPopup.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

constexpr float kBreathScale = 1.08f, kBreathSeconds = 0.8f;

} // namespace

void TaskRewardItem::Init(BonusRType type, int amount, int activity, bool daily, int id) {
    rewardType = type;
    rewardNum = amount;
    requiredActivity = activity;
    isDaily = daily;
    rewardId = id;
    ShowTaskReward(*rewardIconImage, type);
    rewardNumText->Format("x{}", amount);
    activityNumText->SetNumber(activity);
    check->SetActive(IsClaimed());

    if (breathTween) StopBreath(); // or its swell would become the rest scale
    originalScale = GetObject().LocalScale();
    UpdateBreathByActivity();
}

bool TaskRewardItem::IsClaimed() const { return PlayerData::GetActivityRewardClaimed(rewardId, isDaily); }

bool TaskRewardItem::IsReached() const { return PlayerData::GetActivity(isDaily) >= requiredActivity; }

void TaskRewardItem::OnClickClaim() {
    if (IsClaimed()) return ShowClaimed();
    if (!IsReached()) return TipPopup::Show("活跃度不足");

    const Vec2 start = (videoButton ? videoButton->GetObject() : GetObject()).Position();
    GrantTaskReward(rewardType, rewardNum);
    // Recorded before the panel is told, so whatever it refreshes already sees this chest as
    // claimed.
    PlayerData::SetActivityRewardClaimed(rewardId, isDaily, true);
    ShowClaimed();
    if (auto* panel = UIManager::Instance()->GetPanel<TaskPanel>()) panel->OnRewardClaimed(isDaily);
    FlyTaskReward(start, GetObject(), rewardType, rewardNum);
}

void TaskRewardItem::ShowClaimed() {
    check->SetActive(true);
    StopBreath();
}

void TaskRewardItem::UpdateBreathByActivity() {
    if (IsClaimed() || !IsReached()) return StopBreath();
    StartBreath();
}

// Stopping first puts the scale back to originalScale, so a second call cannot stack two loops. A
// rest scale of 1 swells to 1.08 in 0.8 seconds and shrinks back.
void TaskRewardItem::StartBreath() {
    StopBreath();
    breathTween = Tween::Scale(GetObject(), originalScale * kBreathScale, kBreathSeconds)
                      .With(Ease::InOutQuad)
                      .Loop(Tween::kForever, Tween::Repeat::Yoyo);
}

void TaskRewardItem::StopBreath() {
    breathTween.Kill();
    GetObject().SetLocalScale(originalScale);
}

} // namespace holdout

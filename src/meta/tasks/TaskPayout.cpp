/*
 * Shows, credits and animates one task or chest reward, choosing the path from its BonusRType.
 */
#include "meta/tasks/TaskPayout.h"

#include "meta/rewards/Grants.h"

namespace holdout {

void ShowTaskReward(Image& icon, BonusRType type) {
    icon.sprite = GetSpriteByBonus(type);
    icon.SetNativeSize();
    icon.GetObject().SetLocalScale(IconScaleOf(type));
}

void GrantTaskReward(BonusRType type, int amount) {
    RewardBundle reward;
    // Set for fragment types: the amount is then drawn as fragments of concrete guns, so the
    // player has to be shown which ones came up.
    const auto quality = FragmentQuality(type);
    if (quality) {
        reward.DrawGunFragmentsByQuality(*quality, amount);
    } else {
        reward.Add(type, amount);
    }
    reward.Grant();
    if (quality) reward.Show();
}

void FlyTaskReward(Vec2 start, const Object& claimer, BonusRType type, int amount) {
    const auto icon = FlyIconOf(type);
    // A type with no fly icon is credited without a flight.
    if (!icon) return;
    const bool isTicket = *icon == FlyIconType::普通抽奖券 || *icon == FlyIconType::高级抽奖券;
    if (isTicket && !FlyTargetOf(*icon)) return FlyIconPanel::Show(start, claimer.Position(), *icon, amount);
    FlyCredited(start, *icon, amount);
}

} // namespace holdout

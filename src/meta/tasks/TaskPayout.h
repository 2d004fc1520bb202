// How a task's row and an activity chest show and pay their reward.
#pragma once

#include "data/Enums.h"
#include "engine/gui/Image.h"
#include "framework/Engine.h"

namespace holdout {

void ShowTaskReward(Image& icon, BonusRType type);
/// Credits at once. Fragments are always of guns, and are shown in the reward popup.
void GrantTaskReward(BonusRType type, int amount);
/// Decoration for a reward that is credited already. Tickets fly to the `claimer` while there is no shop icon.
void FlyTaskReward(Vec2 start, const Object& claimer, BonusRType type, int amount);

} // namespace holdout

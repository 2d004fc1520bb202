#pragma once

#include <string_view>
#include <vector>

#include "framework/Engine.h"

namespace holdout {

class RewardItem;

/// Replaces `cells` with one cell under `parent` for each thing in the battle's tally. An unset `prefab` becomes the
/// configuration's reward cell. `owner` names the screen in error lines.
void ListLoot(std::string_view owner, Object* parent, const Template*& prefab, std::vector<Ref<RewardItem>>& cells);

} // namespace holdout

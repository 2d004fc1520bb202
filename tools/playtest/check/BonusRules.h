#pragma once

#include <string>
#include <vector>

namespace holdout {

struct OneOutOfThreeConfig;

/// Appends a line, "config/OneOutOfThreeConfig.json: <pool>: <bonus>: <reason>", for each rule that the bonuses break:
/// no card may come up blank, and none may promise what it does not do.
void CheckBonusRules(const OneOutOfThreeConfig& config, std::vector<std::string>& problems);

/// The same, on the assets of the game.
void CheckBonuses(std::vector<std::string>& problems);

} // namespace holdout

/*
 * Looks up what a difficulty costs in energy and checks the economy's settings.
 */
#include "data/BasicGameConfig.h"

#include "framework/AssetJson.h"

namespace holdout {

int BasicGameConfig::GetEnergyConsume(Difficulty difficulty) const {
    switch (difficulty) {
    case Difficulty::Hard: return hardDifficultyEnergyConsume;
    case Difficulty::Normal: return normalDifficultyEnergyConsume;
    default: return easyDifficultyEnergyConsume;
    }
}

void BasicGameConfig::Validate(const AssetNode& node) const {
    constexpr std::string_view kReason = "must be above 0";
    // The quoted name tells which entry failed and has to follow the field if that is renamed. A
    // value of 1 passes, 0 does not.
    node.Require(energyMax > 0, "energyMax", kReason);
    node.Require(energyRefillTime > 0, "energyRefillTime", kReason);
    node.Require(dailyTaskFullActivity > 0, "dailyTaskFullActivity", kReason);
    node.Require(weekTaskFullActivity > 0, "weekTaskFullActivity", kReason);
    node.Require(supplyEnergyCountTotal > 0, "supplyEnergyCountTotal", kReason);
}

} // namespace holdout

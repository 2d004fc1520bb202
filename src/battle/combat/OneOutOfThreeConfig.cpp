/*
 * Loads the offer configuration and derives from it a battle's quality weights and the list of
 * pools by tower type.
 */
#include "battle/combat/OneOutOfThreeConfig.h"

#include "framework/ResourceLoader.h"

namespace holdout {

const OneOutOfThreeConfig* OneOutOfThreeConfig::Load(std::string_view name) {
    return Welk::ResourceLoader::Load<OneOutOfThreeConfig>(name);
}

std::vector<const BonusDataAsset*> OneOutOfThreeConfig::GetTowerTypeUniversalAsset() const {
    std::vector<const BonusDataAsset*> pools;
    for (const auto& [type, pool] : towerTypeUniversalAssets) pools.push_back(pool);
    return pools;
}

OneOutOfThreeConfig::Weights OneOutOfThreeConfig::InitWeight(float luck) const {
    // Works on a copy, so the loaded weights stay as they are; weight 10 with extra 0.5 and luck 4
    // becomes 12.
    Weights weights = qualityToWeight;
    for (auto& [quality, weight] : weights) weight += qualityToExtraWeight.ValueOr(quality) * luck;
    return weights;
}

} // namespace holdout

#pragma once

#include <string_view>
#include <vector>

#include "battle/combat/BonusData.h"
#include "framework/OrderedMap.h"

namespace holdout {

/// How likely each quality of bonus is, and which pools fit which guns and towers. Any pool may be null.
struct OneOutOfThreeConfig {
    using Weights = OrderedMap<Quality, float>;

    Weights qualityToWeight;
    Weights qualityToExtraWeight;      ///< for each point of the character's luck
    Weights qualityToWeightOfRewardAd; ///< after a video; luck plays no part
    const BonusDataAsset* weaponUniversalAsset = nullptr;
    OrderedMap<GunType, const BonusDataAsset*> weaponAssets;
    const BonusDataAsset* towerUniversalAsset = nullptr;
    OrderedMap<TowerType, const BonusDataAsset*> towerTypeUniversalAssets;
    OrderedMap<TowerName, const BonusDataAsset*> towerAssets;

    /// Null, with an error line, when the file is missing or malformed.
    static const OneOutOfThreeConfig* Load(std::string_view name);

    const BonusDataAsset* GetWeaponAsset(GunType type) const { return weaponAssets.ValueOr(type); }
    const BonusDataAsset* GetTowerAsset(TowerName name) const { return towerAssets.ValueOr(name); }
    const BonusDataAsset* GetWeaponUniversalAsset() const { return weaponUniversalAsset; }
    std::vector<const BonusDataAsset*> GetTowerTypeUniversalAsset() const;
    float GetWeight(Quality quality) const { return qualityToWeight.ValueOr(quality); }
    /// The weights of a battle fought with that much luck.
    Weights InitWeight(float luck) const;
};
BOOST_DESCRIBE_STRUCT(OneOutOfThreeConfig, (),
                      (qualityToWeight, qualityToExtraWeight, qualityToWeightOfRewardAd, weaponUniversalAsset,
                       weaponAssets, towerUniversalAsset, towerTypeUniversalAssets, towerAssets))

} // namespace holdout

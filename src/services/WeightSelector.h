#pragma once

#include "data/LevelConfig.h"
#include "data/UnitData.h"

#include <map>
#include <span>
#include <vector>

namespace holdout {

/// Draws qualities by weight, and guns and towers of a quality uniformly, from the shared generator.
class WeightSelector {
public:
    /// At most one of the two is set.
    struct GunOrTower {
        const GunData* gun = nullptr;
        const TowerData* tower = nullptr;

        explicit operator bool() const { return gun || tower; }
    };

    /// Green, with an error, for no entries; the first entry's quality, with a warning, when no weight is positive.
    static Quality PickDailyItemQuality(std::span<const QualityWeight> entries);
    /// Sorts the configured guns and towers by quality, once per process.
    static void InitPools();
    /// Null when the quality has none.
    static const GunData* PickDailyGunFragment(Quality quality);
    static const TowerData* PickDailyTowerFragment(Quality quality);
    /// The other kind when the quality has none of the preferred one.
    static GunOrTower PickDailyGunOrTowerFragment(Quality quality, bool preferGun);
    /// Which kind a random fragment is to be of: even odds.
    static bool PickGunOverTower();
    /// How many fragments a slot of the daily shop offers: 1..5, the fewer the likelier.
    static int PickDailyItemCount();

private:
    static inline std::map<Quality, std::vector<const GunData*>> s_gunPoolByQuality;
    static inline std::map<Quality, std::vector<const TowerData*>> s_towerPoolByQuality;
    static inline bool s_poolInited = false;
};

} // namespace holdout

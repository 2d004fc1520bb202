#pragma once

#include <map>

#include <nlohmann/json_fwd.hpp>

#include "data/UnitData.h"

namespace holdout::playtest {

/// All that a battle reads of a profile.
struct Loadout {
    int character = 1;
    GunName gun{};
    int gunLevel = 1;
    std::map<TowerName, int> towers; ///< The equipped ones, with their levels.

    static Loadout Equipped();
    static Loadout FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;

    /// The damage in a second of the gun in the character's hands and of one newly built turret.
    float Power() const;
};

/// A gun's damage in a second against a crowd, reloading included. 0 while it is locked.
float Strength(const GunData& gun, int level);
/// A newly built tower's damage in a second, or the health of one that deals none. 0 while it is locked.
float Strength(const TowerData& tower, int level);

} // namespace holdout::playtest

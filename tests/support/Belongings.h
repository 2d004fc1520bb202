#pragma once

#include "data/PlayerData.h"

#include <numeric>

namespace holdout::playtest {

template <class Map>
int Sum(const Map& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0, [](int sum, const auto& n) { return sum + n.second; });
}

/// Of all guns and towers together.
inline int Fragments() { return Sum(PlayerData::gunFragment) + Sum(PlayerData::towerFragment); }

} // namespace holdout::playtest

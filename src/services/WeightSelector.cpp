/*
 * Makes random choices in two ways: PickIndex draws an index in proportion to its weight, and
 * PickFrom draws evenly from the pool of one quality. The pools are shared by the whole process,
 * filled on first use, and hold pointers to rows that belong to the configuration. The
 * configuration must therefore be loaded before the first fragment is picked, since later calls do
 * not read the tables again.
 */
#include "services/WeightSelector.h"

#include "data/GameConfig.h"

#include <array>
#include <functional>

namespace holdout {
namespace {

// The index plus one is the count. The weights add up to 51, so one item comes up in 20 of 51
// draws and five in 2 of 51.
constexpr std::array kItemCountWeights{20, 15, 10, 4, 2};

/// None when no weight is positive.
template <class Entries, class WeightOf = std::identity>
std::optional<std::size_t> PickIndex(const Entries& entries, WeightOf weightOf = {}) {
    const auto weight = [&](const auto& entry) { return std::max(0, std::invoke(weightOf, entry)); };
    int total = 0;
    // Stops at the largest int instead of overflowing into a negative total.
    for (const auto& entry : entries) total = SaturatingAdd(total, weight(entry));
    if (total == 0) return std::nullopt;

    std::size_t index = 0;
    // The roll must be below the total for the walk to end inside the entries. With weights 20,
    // 15, 10, a roll of 25 passes the first, leaves 5, and stops at index 1. A weight of zero is
    // stepped over even by a roll of 0.
    for (int roll = Random::Int(0, total); roll >= weight(entries[index]); ++index) roll -= weight(entries[index]);
    return index;
}

template <class Row, class Table>
void FillPools(std::map<Quality, std::vector<const Row*>>& pools, const Table& table) {
    for (const auto& [name, row] : table) {
        // Rows without a defined quality enter no pool and so are never drawn.
        if (IsDefined(row->quality)) pools[row->quality].push_back(row);
    }
}

template <class Row>
const Row* PickFrom(const std::map<Quality, std::vector<const Row*>>& pools, Quality quality) {
    const auto pool = pools.find(quality);
    // A pool comes into being with its first row, so one that is found is not empty.
    return pool == pools.end() ? nullptr : Random::Pick(pool->second);
}

} // namespace

Quality WeightSelector::PickDailyItemQuality(std::span<const QualityWeight> entries) {
    if (entries.empty()) {
        Log::Error("PickQuality: entries 为空");
        return Quality::Green;
    }
    const auto index = PickIndex(entries, &QualityWeight::weight);
    if (!index) Log::Warning("PickQuality: 总权重<=0，返回第一个条目的品质作为兜底");
    return entries[index.value_or(0)].quality;
}

void WeightSelector::InitPools() {
    // A second filling would append each row again.
    if (s_poolInited) return;
    FillPools(s_gunPoolByQuality, GameConfig::GunDatas());
    FillPools(s_towerPoolByQuality, GameConfig::TowerDatas());
    s_poolInited = true;
}

const GunData* WeightSelector::PickDailyGunFragment(Quality quality) {
    InitPools();
    return PickFrom(s_gunPoolByQuality, quality);
}

const TowerData* WeightSelector::PickDailyTowerFragment(Quality quality) {
    InitPools();
    return PickFrom(s_towerPoolByQuality, quality);
}

WeightSelector::GunOrTower WeightSelector::PickDailyGunOrTowerFragment(Quality quality, bool preferGun) {
    const auto pick = [quality](bool gun) {
        return gun ? GunOrTower{.gun = PickDailyGunFragment(quality)}
                   : GunOrTower{.tower = PickDailyTowerFragment(quality)};
    };
    const GunOrTower preferred = pick(preferGun);
    // Still empty when neither kind has the quality, so the caller has to test the result.
    return preferred ? preferred : pick(!preferGun);
}

bool WeightSelector::PickGunOverTower() { return Random::Float() < 0.5f; }

int WeightSelector::PickDailyItemCount() { return static_cast<int>(PickIndex(kItemCountWeights).value()) + 1; }

} // namespace holdout

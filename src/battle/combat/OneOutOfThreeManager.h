#pragma once

#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/combat/BonusData.h"
#include "framework/EventManager.h"
#include "framework/OrderedMap.h"
#include "framework/Singleton.h"

namespace holdout {

struct OneOutOfThreeConfig;

/// Holds the bonuses that this battle can offer, and draws them by quality. It reads the character in its first frame,
/// so the scene places it after `GameManager`. The bonuses that it hands out last as long as it does.
class OneOutOfThreeManager final : public SingletonMono<OneOutOfThreeManager> {
public:
    /// What decides a battle's offers.
    struct Loadout {
        GunType gunType{};
        std::vector<TowerName> towers;
        float luck = 0;
    };

    void Build(const OneOutOfThreeConfig& config, const Loadout& loadout);
    /// Null when the quality drawn has no bonus.
    const CharacterBonusData* GetRandomBonusData(bool isRewardAd) const;
    /// Takes the whole group out of later draws.
    void RemoveBonusDataByMutexName(std::string_view mutexName);

    // For debugging.
    const CharacterBonusData* GetBonusData(std::string_view name) const;
    void DebugInfo() const;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    /// Each quality's share of 0..1, as start and end.
    using Ranges = OrderedMap<Quality, std::pair<float, float>>;

    static float FillRanges(Ranges& ranges, const OrderedMap<Quality, float>& weights);
    static Quality DrawQuality(const Ranges& ranges);
    void AddGunPool(const BonusDataAsset* pool);
    template <class... Target>
    void AddTowerPool(const BonusDataAsset* pool, Target... target);
    void OnBonusChosen(Component* sender, EventArgs* args);

    float _totalWeight = 0;
    float _totalWeightOfRewardAd = 0;
    OrderedMap<Quality, std::vector<const CharacterBonusData*>> _qualityToBonusDatas; ///< no list is empty
    Ranges _qualityToWeight;
    Ranges _qualityToWeightOfRewardAd;
    std::deque<TowerBonusData> _towerBonuses;
};

} // namespace holdout

/*
 * Collects the bonuses that fit the character's gun and towers into one list for each quality, and
 * turns the quality weights into adjoining intervals. A draw first picks an interval, then a bonus
 * of that quality. Choosing a bonus of an exclusive group removes that group from the lists but
 * leaves the intervals alone, so a later draw can land on a quality that has no bonus left. Build
 * must run before a draw can find anything.
 */
#include "battle/combat/OneOutOfThreeManager.h"

#include "battle/combat/BonusChosenArgs.h"
#include "battle/combat/OneOutOfThreeConfig.h"
#include "battle/units/PlayerController.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"

namespace holdout {
namespace {

constexpr std::array kChoiceEvents{GameEvents::OnChoosePlayerOneOutOfThree, GameEvents::OnChooseTowerOneOutOfThree};

} // namespace

void OneOutOfThreeManager::OnEnable() {
    for (auto event : kChoiceEvents) EventManager::AddListener(event, this, &OneOutOfThreeManager::OnBonusChosen);
}

void OneOutOfThreeManager::OnDisable() {
    for (auto event : kChoiceEvents) EventManager::RemoveListener(event, this, &OneOutOfThreeManager::OnBonusChosen);
}

void OneOutOfThreeManager::OnFirstFrame() {
    const OneOutOfThreeConfig* config = GameConfig::OneOutOfThreeConfig();
    const PlayerController* player = PlayerController::I();
    // Without a configuration, or a character with weapon and level data, nothing is built and
    // draws find no bonus.
    if (!config || !player || !player->playerWeapon || !player->playerLevelData) return;
    Build(*config, {.gunType = player->playerWeapon->gunData.gunType,
                    .towers = {PlayerData::equippedTrapTower, PlayerData::equippedDefenseTower,
                               PlayerData::equippedTurretTower, PlayerData::equippedUtilityTower},
                    .luck = static_cast<float>(player->playerLevelData->luck)});
}

void OneOutOfThreeManager::AddGunPool(const BonusDataAsset* pool) {
    // These pointers lead into the pool asset itself, whereas AddTowerPool makes copies.
    for (const CharacterBonusData& bonus : BonusesOf(pool)) _qualityToBonusDatas[bonus.quality].push_back(&bonus);
}

template <class... Target>
void OneOutOfThreeManager::AddTowerPool(const BonusDataAsset* pool, Target... target) {
    for (const CharacterBonusData& bonus : BonusesOf(pool)) {
        // The lists hold the address of the copy. Appending to a deque leaves its elements where
        // they are; a vector could move them and break the earlier pointers.
        _qualityToBonusDatas[bonus.quality].push_back(&_towerBonuses.emplace_back(bonus, target...));
    }
}

void OneOutOfThreeManager::Build(const OneOutOfThreeConfig& config, const Loadout& loadout) {
    // Only the lists are emptied. _towerBonuses keeps its earlier copies, so pointers already
    // handed out survive another Build.
    _qualityToBonusDatas.clear();
    AddGunPool(config.GetWeaponAsset(loadout.gunType));
    AddGunPool(config.GetWeaponUniversalAsset());
    AddTowerPool(config.towerUniversalAsset);
    for (const auto& [type, pool] : config.towerTypeUniversalAssets) AddTowerPool(pool, type);
    for (TowerName tower : loadout.towers) AddTowerPool(config.GetTowerAsset(tower), tower);

    _totalWeight = FillRanges(_qualityToWeight, config.InitWeight(loadout.luck));
    _totalWeightOfRewardAd = FillRanges(_qualityToWeightOfRewardAd, config.qualityToWeightOfRewardAd);
}

float OneOutOfThreeManager::FillRanges(Ranges& ranges, const OrderedMap<Quality, float>& weights) {
    float total = 0;
    for (const auto& [quality, weight] : weights) total += weight;
    ranges.clear();
    float start = 0;
    // Weights 3 and 1 total 4 and give [0, 0.75) and [0.75, 1). Each start is the previous end
    // itself, so rounding leaves no gap between two qualities.
    for (const auto& [quality, weight] : weights) {
        const float end = start + weight / total;
        ranges[quality] = {start, end};
        start = end;
    }
    return total;
}

Quality OneOutOfThreeManager::DrawQuality(const Ranges& ranges) {
    const float draw = Random::Float();
    const Ranges::value_type* top = nullptr;
    for (const auto& entry : ranges) {
        const auto& [quality, range] = entry;
        if (range.first <= draw && draw < range.second) return quality;
        // A quality of weight 0 has an empty interval and must not become the fallback for a draw
        // at the upper end.
        if (range.first < range.second) top = &entry;
    }
    // The draw may be 1 itself, the closed end of the last quality that has a weight.
    if (top && draw >= top->second.second) return top->first;
    // Reached when there are no ranges, or when all weights are 0: the division then gives NaN,
    // which fails each comparison.
    Log::Error("[OneOutOfThreeManager] 未找到符合随机值{0}的质量", draw);
    return Quality::Green;
}

const CharacterBonusData* OneOutOfThreeManager::GetRandomBonusData(bool isRewardAd) const {
    const Quality quality = DrawQuality(isRewardAd ? _qualityToWeightOfRewardAd : _qualityToWeight);
    const auto* bonuses = _qualityToBonusDatas.Find(quality);
    // Removing groups can use up a quality, so a missing list is an expected result and is not
    // logged.
    if (!bonuses) return nullptr;
    if (!bonuses->empty()) return Random::Pick(*bonuses);
    Log::Error("[OneOutOfThreeManager] 质量{0}的加成数据为空", quality);
    return nullptr;
}

void OneOutOfThreeManager::OnBonusChosen(Component*, EventArgs* args) {
    const CharacterBonusData* bonus = ChosenBonus<BonusChosenArgs>(args);
    if (bonus && bonus->IsMutex() && _qualityToBonusDatas.contains(bonus->quality)) {
        RemoveBonusDataByMutexName(bonus->mutexName);
    }
}

void OneOutOfThreeManager::RemoveBonusDataByMutexName(std::string_view mutexName) {
    if (mutexName.empty()) return Log::Warning("[OneOutOfThreeManager] 尝试移除空的mutexName");
    // A group may span several qualities, so every list is searched. The name may be a view into
    // one of the bonuses removed, which is fine because only pointers leave the lists.
    for (auto& [quality, bonuses] : _qualityToBonusDatas) {
        std::erase_if(bonuses, [&](const CharacterBonusData* bonus) { return bonus->mutexName == mutexName; });
    }
    // Kept apart from the loop above, so that no entry is erased from the map while it is being
    // walked.
    _qualityToBonusDatas.EraseIf([](const auto& entry) { return entry.second.empty(); });
}

const CharacterBonusData* OneOutOfThreeManager::GetBonusData(std::string_view name) const {
    for (const auto& [quality, bonuses] : _qualityToBonusDatas) {
        const auto found = std::ranges::find(bonuses, name, &CharacterBonusData::bonusName);
        if (found != bonuses.end()) return *found;
    }
    return nullptr;
}

void OneOutOfThreeManager::DebugInfo() const {
    for (const auto& [quality, range] : _qualityToWeight) {
        Log::Info("[OneOutOfThreeManager] 品质 {0} 的权重范围为 ({1}, {2})", quality, range.first, range.second);
    }
    for (const auto& [quality, range] : _qualityToWeightOfRewardAd) {
        Log::Info("[OneOutOfThreeManager] 品质 {0} 的奖励广告权重范围为 ({1}, {2})", quality, range.first,
                  range.second);
    }
}

} // namespace holdout

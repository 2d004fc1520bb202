/*
 * Rebuilds the reward cells from the battle's three tallies: rewards, then gun fragments, then
 * tower fragments. The old cells go before any check is made, so a missing parent, template or
 * battle leaves an empty list rather than a stale one.
 */
#include "battle/screens/LootList.h"

#include "battle/control/GameManager.h"
#include "data/GameConfig.h"
#include "ui/RewardItem.h"

namespace holdout {

void ListLoot(std::string_view owner, Object* parent, const Template*& prefab, std::vector<Ref<RewardItem>>& cells) {
    for (RewardItem* cell : cells) {
        if (cell) cell->GetObject().DestroyNow();
    }
    cells.clear();

    if (!parent) return Log::Error("[{}] 奖励列表容器未设置！", owner);
    // The parameter is a reference, so the caller keeps the template found here for its next
    // listing.
    if (!prefab && GameConfig::PrefabConfig()) prefab = GameConfig::PrefabConfig()->rewardItemPrefab;
    if (!prefab) return Log::Error("[{}] RewardItem预制体未设置！", owner);
    const GameManager* battle = GameManager::I();
    if (!battle) return;

    const auto add = [&](auto reward, int amount) {
        if (amount > 0) cells.emplace_back(prefab->Instantiate(parent).Get<RewardItem>())->Init(reward, amount);
    };
    for (const auto& [type, amount] : battle->rewardDictionary) {
        // Fragments get their own cells below, one for each gun and each tower.
        if (type != RewardType::碎片) add(type, amount);
    }
    for (const auto& [gun, count] : battle->gunFragmentDictionary) add(gun, count);
    for (const auto& [tower, count] : battle->towerFragmentDictionary) add(tower, count);
}

} // namespace holdout

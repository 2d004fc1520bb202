/*
 * Rolls what a killed zombie drops and what a cleared level pays, and adds it to the run's
 * tallies. Plain rewards go straight to their tally, while fragments first need a quality, then a
 * choice between gun and tower, then an item of that quality. Drops are also shown on the battle
 * panel if it is open, but the tallies do not depend on it. Both paths read difficultyConfig, so
 * GameManager::Init must have run.
 */
#include "battle/control/GameManager.h"

#include "battle/screens/GamePanel.h"
#include "services/WeightSelector.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

/// `noun` names the tally in the log.
template <class Key>
void AddTo(OrderedMap<Key, int>& tally, std::string_view noun, Key key, int amount) {
    // Amounts of 0 or less change nothing, so a tally can't shrink through this function.
    if (amount <= 0) {
        Log::Warning("[GameManager] 添加{}数量不能小于等于0：{} - {}", noun, key, amount);
    } else if (int* total = tally.Find(key)) {
        *total = SaturatingAdd(*total, amount);
        Log::Info("[GameManager] 添加{}：{} +{}，当前数量：{}", noun, key, amount, *total);
    } else {
        // Init gives every enumeration member an entry, so this branch serves keys added before
        // Init or ids outside the enumeration.
        tally[key] = amount;
        Log::Info("[GameManager] 新增{}：{} = {}", noun, key, amount);
    }
}

} // namespace

void GameManager::AddReward(RewardType type, int amount) { AddTo(rewardDictionary, "奖励", type, amount); }

void GameManager::AddGunFragment(GunName gunName, int amount) {
    AddTo(gunFragmentDictionary, "枪碎片", gunName, amount);
}

void GameManager::AddTowerFragment(TowerName towerName, int amount) {
    AddTo(towerFragmentDictionary, "塔碎片", towerName, amount);
}

bool GameManager::ProcessZombieDrop(Vec2 position) {
    // Counted before the early return, so a kill still reaches the tasks when the difficulty has
    // no drops.
    ++killCount;
    if (!difficultyConfig || difficultyConfig->zombieDrops.empty()) {
        Log::Warning("[GameManager] 难度配置或僵尸掉落配置为空");
        return false;
    }
    GamePanel* hud = UIManager::Instance()->GetPanel<GamePanel>();
    if (!hud) Log::Warning("[GameManager] 无法获取GamePanel实例，无法显示奖励物品动画");
    // Converted once for all drops of this kill. The zero point is just a filler, as Drop shows
    // nothing without a panel.
    const Vec2 start = hud ? WorldToUIPosition(position, &hud->GetObject()) : Vec2(0);

    int dropped = 0;
    for (const ZombieDrops& entry : difficultyConfig->zombieDrops) {
        const float roll = Random::Float();
        // Each entry has its own roll, so one kill can drop several things or none. The rate is a
        // fraction: at 0.25 a roll of 0.2 drops and 0.3 does not.
        if (roll > entry.dropRate) continue;
        Drop(entry, hud, start);
        Log::Info("[GameManager] 僵尸掉落物品：{} x{}，掉落率：{}，随机值：{:.3f}", entry.rewardType, entry.dropAmount,
                  entry.dropRate, roll);
        ++dropped;
    }
    if (dropped > 0) Log::Info("[GameManager] 僵尸总共掉落了 {} 种物品", dropped);
    return dropped > 0;
}

void GameManager::Drop(const ZombieDrops& entry, GamePanel* hud, Vec2 start) {
    // Generic because the panel is given a RewardType, a GunName or a TowerName, depending on the
    // drop.
    const auto show = [&](auto reward) {
        if (hud) hud->CreateRewardItem(reward, entry.dropAmount, start);
    };
    if (entry.rewardType != RewardType::碎片) {
        AddReward(entry.rewardType, entry.dropAmount);
        show(entry.rewardType);
    } else if (const auto fragment = ProcessFragmentDrop(entry)) {
        // ProcessFragmentDrop has already added the fragment to its tally, so only the display is
        // left.
        fragment->isGun ? show(fragment->gunName) : show(fragment->towerName);
    }
}

std::optional<GameManager::FragmentDropInfo> GameManager::ProcessFragmentDrop(const ZombieDrops& entry) {
    if (entry.fragmentsQualityWeights.empty()) {
        Log::Warning("[GameManager] 碎片品质权重配置为空");
        return std::nullopt;
    }
    const Quality quality = WeightSelector::PickDailyItemQuality(entry.fragmentsQualityWeights);
    const auto item = WeightSelector::PickDailyGunOrTowerFragment(quality, WeightSelector::PickGunOverTower());
    if (item.gun) {
        // The configuration's id doubles as the enumeration value; the two must stay in step, here
        // and in DistributeRandomFragment.
        const auto name = static_cast<GunName>(item.gun->id);
        // The whole amount goes to a single item: a drop of 3 is three fragments of the same gun.
        AddGunFragment(name, entry.dropAmount);
        Log::Info("[GameManager] 僵尸掉落枪碎片：{} (品质: {}) x{}", item.gun->gunName, quality, entry.dropAmount);
        return FragmentDropInfo{.isGun = true, .gunName = name};
    }
    if (item.tower) {
        const auto name = static_cast<TowerName>(item.tower->id);
        AddTowerFragment(name, entry.dropAmount);
        Log::Info("[GameManager] 僵尸掉落塔碎片：{} (品质: {}) x{}", item.tower->towerName, quality, entry.dropAmount);
        return FragmentDropInfo{.towerName = name};
    }
    Log::Warning("[GameManager] 未找到相应品质({})的枪或塔", quality);
    return std::nullopt;
}

void GameManager::GetLevelcompleteReward() {
    if (!difficultyConfig || difficultyConfig->rewardConfigs.empty()) {
        return Log::Warning("[GameManager] 难度配置或过关奖励配置为空");
    }
    for (const RewardConfig& reward : difficultyConfig->rewardConfigs) {
        if (reward.rewardType != RewardType::碎片) {
            AddReward(reward.rewardType, reward.rewardAmount);
            continue;
        }
        // Fragment rewards are split into a count for each quality, and each count is handed out
        // separately.
        for (const auto& [quality, count] : reward.FragmentCounts()) DistributeRandomFragment(quality, count);
    }
}

void GameManager::DistributeRandomFragment(Quality quality, int count) {
    // Every fragment picks its own item, so a count of 3 may go to three different guns or towers.
    // A count of 0 or less gives nothing.
    for (int i = 0; i < count; ++i) {
        if (WeightSelector::PickGunOverTower()) {
            const GunData* gun = WeightSelector::PickDailyGunFragment(quality);
            // When no gun of this quality is found, this fragment is skipped and the loop goes on;
            // the tower branch does the same.
            if (gun) AddGunFragment(static_cast<GunName>(gun->id), 1);
        } else if (const TowerData* tower = WeightSelector::PickDailyTowerFragment(quality)) {
            AddTowerFragment(static_cast<TowerName>(tower->id), 1);
        }
    }
}

} // namespace holdout

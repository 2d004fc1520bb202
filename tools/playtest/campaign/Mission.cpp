/*
 * Derives a mission's progress, cost, pay and difficulty from the profile and the configuration on
 * each call, keeping no copy of its own. Need is in the same unit as Loadout::Power, so the two
 * can be set side by side.
 */
#include "playtest/campaign/Mission.h"

#include "battle/map/Levels.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "playtest/driver/Failure.h"

namespace holdout::playtest {
namespace {

const DifficultyConfig& ConfigOf(const Mission& mission) {
    return *GameConfig::LevelConfig()->GetDifficultyConfig(mission.Name(), mission.difficulty);
}

const Qovi::Game::LevelData& DataOf(const Mission& mission) {
    const auto map = FindLevel(GameConfig::LevelConfig()->GetLevelConfig(mission.Name())->prefab);
    if (!map) throw Failure("level {} has no map", mission.level);
    return map->data;
}

} // namespace

// Counts from level 1 to the first gap: with 1, 2 and 4 completed the answer is 2. LevelName
// values must therefore equal the level numbers.
int Mission::ClearedCount(Difficulty difficulty) {
    int count = 0;
    while (PlayerData::IsLevelCompleted(static_cast<LevelName>(count + 1), difficulty, PassLevelType::进度100)) ++count;
    return count;
}

std::optional<Mission> Mission::Next(Difficulty difficulty) {
    const int cleared = ClearedCount(difficulty);
    return cleared < kLastLevel ? std::optional(Mission{cleared + 1, difficulty}) : std::nullopt;
}

bool Mission::IsUnlocked() const { return PlayerData::IsLevelUnlocked(Name(), difficulty); }

int Mission::Rounds() const { return DataOf(*this).totalRoundCount; }

int Mission::EnergyCost() const { return GameConfig::Economy().GetEnergyConsume(difficulty); }

int Mission::Pay() const {
    const auto& rewards = ConfigOf(*this).rewardConfigs;
    const auto coins = std::ranges::find(rewards, RewardType::金币, &RewardConfig::rewardType);
    return coins == rewards.end() ? 0 : coins->rewardAmount;
}

// Waves overlap, so the latest end counts, not the sum. Ten zombies from second 0 at intervals of
// 1 and ten from second 5 at intervals of 2 end at 10 and 25; with 50 health each that is 1000 /
// 25 = 40, before the multipliers. Starting seconds at 1 prevents a division by zero.
float Mission::Need() const {
    const auto& data = DataOf(*this);
    float health = 0, seconds = 1;
    for (const auto& wave : data.roundDatas.front().waveDatas) {
        for (const ZombieName zombie : wave.zombies) health += GameConfig::GetZombieData(zombie)->hp;
        seconds = std::max(seconds, wave.spawnTime + wave.spawnInterval * static_cast<float>(wave.zombies.size()));
    }
    return health * data.roundHealthAddBuffs.front() * ConfigOf(*this).zombieHealthMultiply / seconds;
}

} // namespace holdout::playtest

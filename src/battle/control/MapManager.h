#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "battle/control/TowerFactory.h"
#include "battle/map/GridManager.h"
#include "data/LevelData.h"
#include "framework/EventManager.h"
#include "framework/Singleton.h"

namespace holdout {

class TowerBase;
class TowerCell;

/// Plays one level's rounds on its map: the tower cells, the waves and the silver. It sits on the map's root, which
/// lies at the world's origin.
class MapManager final : public SingletonMono<MapManager> {
public:
    /// Seconds before a round's waves begin, unless the player calls them.
    static constexpr float kRoundWait = 60;

    std::shared_ptr<const Qovi::Game::LevelData> levelData;

    // ---- Rounds and silver (MapManager.cpp)

    void InitMap(TowerName trap, TowerName turret, TowerName defense, TowerName utility);
    void UpdateRound();
    void PlayRoundEndSilverAnimationAndAdvance();
    void AdvanceToNextRound();
    /// Pays and advances at once, without the flight of the silver.
    void NextRound();
    void OpenOneOutOfThreePanel();

    void AddCoin(int coins);
    bool TryBuy(int cost);

    /// Empty, with an error line, without level data.
    std::span<const Qovi::Game::RoundData> RoundDatas() const;
    /// Null, with an error line, when there is no such round or wave.
    const Qovi::Game::RoundData* CurrentRoundData() const;
    const Qovi::Game::WaveData* CurrentWaveData() const;
    /// The round's factor on the zombies' health; 1 when the level gives none.
    float CurrentRoundHealthAddBuffs() const;
    float GetCurrentRoundHealthAddBuffs() const { return CurrentRoundHealthAddBuffs(); }
    std::span<const Qovi::Game::WaveData> WaveDatas() const;
    std::span<const Qovi::Game::WaveData> GetCurrentRoundWaves() const { return WaveDatas(); }
    int InitCoin() const { return levelData ? levelData->initialMoney : 0; }
    /// From 0. It equals the number of rounds once the level is complete.
    int CurrentRound() const { return _currentRound; }
    int CurrentCoin() const { return _coinCount; }
    int GetTotalRoundCount() const;
    Vec2 GetWorldPos2D(Vec2i cell) const;

    void OnEnable() override;
    void OnDisable() override;

    // ---- Tower cells (MapManager.towers.cpp)

    void SpawnTowerCell(const Qovi::Game::MapTowerData& data);
    TowerBase* BuildTower(TowerType type, Vec2 position);
    std::vector<Qovi::Game::MapTowerData> GetAllMapTowerData() const;
    /// Of this round and the earlier ones, in the order spawned.
    std::span<const Ref<TowerCell>> TowerCells() const { return _towerCells; }

    // ---- Waves (MapManager.waves.cpp)

    void GenerateZombieForRound(bool isSkipWaitTime);
    void ClearAllWaveTimer();
    void SkipWaitTime();
    /// A zombie that fails to spawn is taken off the round's count, so that the round can still end.
    void SpawnZombie(ZombieName name, Vec2i cell);
    void IncreaseZombieCount(int delta) { _zombieCount += delta; }
    /// The round's zombies that have not died yet, spawned or not.
    int ZombieCount() const { return _zombieCount; }
    void OnZombieDie(Component* sender, EventArgs* args);

private:
    /// A wave that is spawning.
    struct SpawnLoop {
        const Qovi::Game::WaveData* wave = nullptr;
        std::size_t next = 0; ///< in its list of zombies
    };

    int RoundReward() const;
    Routine LandRoundReward(int amount);
    void StartWave(const Qovi::Game::WaveData& wave);
    void SpawnNext(SpawnLoop& loop);
    bool TrySpawnZombie(ZombieName name, Vec2i cell);
    void CountZombieDown();

    std::vector<Ref<TowerCell>> _towerCells;
    int _currentRound = 0;
    int _currentWave = 0;
    int _zombieCount = 0;
    int _coinCount = 0;
    Vec2 _lastZombieDeathPosWorld{0};
    std::optional<Qovi::Game::GridManager> _gridManager;
    std::optional<TowerFactory> _towerFactory;
    std::vector<int> _waveTimers;
    std::vector<SpawnLoop> _spawnLoops;
    bool _rewardInFlight = false; ///< the round is over, and must not be paid again
};

} // namespace holdout

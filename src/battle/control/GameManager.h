#pragma once

#include <optional>
#include <vector>

#include "data/LevelConfig.h"
#include "data/LevelData.h"
#include "engine/gui/Canvas.h"
#include "engine/render/Camera.h"
#include "framework/OrderedMap.h"
#include "framework/Singleton.h"

namespace holdout {

class GamePanel;
struct CharacterBonusData;

/// Starts the battle of the profile's current level, tallies its loot and kills, and opens the result screen.
class GameManager final : public SingletonMono<GameManager> {
public:
    /// What one fragment drop gave.
    struct FragmentDropInfo {
        bool isGun = false;
        GunName gunName{};
        TowerName towerName{};
    };

    Ref<Canvas> healthBarCanvas;
    /// Children of the canvas, made at the start of the battle unless the scene sets them.
    Ref<Object> healthBarRoot, damageNumberRoot, enemyIndicatorRoot;
    Ref<CameraConfiner> cameraConfiner2D;
    float enemyIndicatorSpacing = 1.5f; ///< world units between the markers of one wave
    const DifficultyConfig* difficultyConfig = nullptr;

    // The run's loot, with an entry for every member of the enumeration. The result screens write it to the profile.
    OrderedMap<RewardType, int> rewardDictionary;
    OrderedMap<GunName, int> gunFragmentDictionary;
    OrderedMap<TowerName, int> towerFragmentDictionary;

    int killCount = 0; ///< since the last hand-over to the tasks
    bool hasRevivedThisRun = false;
    bool isGetRefreshBonusByFree = false; ///< the free re-roll of the offers is used
    std::vector<const CharacterBonusData*> acquiredOneOutOfThreeBonuses;

    // ---- The course of the battle (GameManager.cpp)

    void Init();
    void SetupHealthCanvasRoots();
    void InitMap(LevelName levelName);
    void CommitKillCountToTasks();
    /// The local point of a rectangle of the screen canvas that lies over a point of the world.
    static Vec2 WorldToUIPosition(Vec2 world, const Object* rect);

    void OnLevelComplete();
    void OnLevelFailed();

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- Loot (GameManager.loot.cpp)

    /// Counts the kill and rolls each of the difficulty's drops. True when anything dropped.
    bool ProcessZombieDrop(Vec2 position);
    std::optional<FragmentDropInfo> ProcessFragmentDrop(const ZombieDrops& entry);
    void AddReward(RewardType type, int amount);
    void AddGunFragment(GunName gunName, int amount);
    void AddTowerFragment(TowerName towerName, int amount);
    /// Adds the reward for the clear to the tally.
    void GetLevelcompleteReward();
    void DistributeRandomFragment(Quality quality, int count);

    // ---- The markers that announce a round's waves (GameManager.markers.cpp)

    void OnRoundChanged();
    void OnCurRoundStarted();

private:
    void ClearWaveMarkers();
    void ShowWaveMarkers(const Qovi::Game::WaveData& wave, std::vector<Rect>& rows);
    void Drop(const ZombieDrops& entry, GamePanel* hud, Vec2 start);
    void RecordProgress(bool completed);
};

} // namespace holdout

/*
 * Runs a battle from its first frame to its result. The first frame loads the profile, clears the
 * tallies, prepares the layers of the health canvas, sets up the character and instantiates the
 * level's map. From then on events drive it: at the end of a level the progress and kills go to
 * the profile, the matching result panel opens and the battle panel closes. A missing
 * configuration or map is logged and ends the map setup early.
 */
#include "battle/control/GameManager.h"

#include "battle/combat/BonusChosenArgs.h"
#include "battle/control/MapManager.h"
#include "battle/screens/GamePanel.h"
#include "battle/screens/LevelCompletePanel.h"
#include "battle/screens/LevelFailedPanel.h"
#include "battle/units/Collision.h"
#include "battle/units/PlayerAttackedEnemyArgs.h"
#include "battle/units/PlayerController.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/ReferencePool.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

template <class Key>
void ZeroEveryEntry(OrderedMap<Key, int>& tally) {
    // Assigning to each enumeration value creates missing entries and also resets those that
    // already hold a count.
    for (const Key key : EnumValues<Key>()) tally[key] = 0;
}

// One table serves both adding and removing the listeners, so a new handler needs just one entry.
constexpr std::array<std::pair<std::string_view, void (GameManager::*)()>, 4> kHandlers{{
    {GameEvents::OnLevelComplete, &GameManager::OnLevelComplete},
    {GameEvents::OnLevelFailed, &GameManager::OnLevelFailed},
    {GameEvents::OnRoundChanged, &GameManager::OnRoundChanged},
    {GameEvents::OnCurRoundStarted, &GameManager::OnCurRoundStarted},
}};

} // namespace

void GameManager::OnEnable() {
    for (const auto& [event, handler] : kHandlers) EventManager::AddListener(event, this, handler);
}

void GameManager::OnDisable() {
    for (const auto& [event, handler] : kHandlers) EventManager::RemoveListener(event, this, handler);
}

void GameManager::OnDestroy() {
    SingletonMono::OnDestroy();
    ReferencePool::RemoveAll<PlayerAttackedEnemyArgs>();
    ReferencePool::RemoveAll<OnChoosePlayerOneOutOfThreeArgs>();
}

void GameManager::OnFirstFrame() {
    // Has to come first: it loads the profile from which InitMap takes the level and the equipped
    // towers.
    Init();
    SetupHealthCanvasRoots();
    // The character must already be in the scene; BuildBattleScene creates it.
    PlayerController::I()->Init();
    InitMap(PlayerData::currentLevel);
}

void GameManager::Init() {
    PlayerData::EnsureLoaded();
    const LevelConfigAsset* levels = GameConfig::LevelConfig();
    // Null without a level configuration. The loot code checks for this and then gives no drops or
    // rewards.
    difficultyConfig =
        levels ? levels->GetDifficultyConfig(PlayerData::currentLevel, PlayerData::currentDifficulty) : nullptr;
    ZeroEveryEntry(rewardDictionary);
    ZeroEveryEntry(gunFragmentDictionary);
    ZeroEveryEntry(towerFragmentDictionary);
    hasRevivedThisRun = false;
}

void GameManager::SetupHealthCanvasRoots() {
    if (!healthBarCanvas) return;
    int drawingOrder = 0;
    const auto setUp = [&](Ref<Object>& root, std::string name) {
        if (!root) root = healthBarCanvas->GetObject().AddChild(std::move(name)).Stretch();
        // The counter numbers the roots 0, 1 and 2 in the order of the calls below, including
        // roots that the scene supplied.
        root->SetSiblingIndex(drawingOrder++);
    };
    setUp(healthBarRoot, "HealthBarsRoot");
    setUp(damageNumberRoot, "DamageNumbersRoot");
    setUp(enemyIndicatorRoot, "EnemyIndicatorsRoot");
}

void GameManager::InitMap(LevelName levelName) {
    const LevelConfigAsset* levels = GameConfig::LevelConfig();
    const LevelConfig* level = levels ? levels->GetLevelConfig(levelName) : nullptr;
    if (!level) return Log::Error("[GameManager] 未找到关卡配置：{}", levelName);
    if (!level->prefab) return Log::Error("[GameManager] 未找到关卡地图预制体：{}", levelName);
    auto* map = level->prefab->Instantiate().Get<MapManager>();
    if (!map) return Log::Error("[GameManager] 未找到地图管理器脚本：{}", levelName);

    map->InitMap(PlayerData::equippedTrapTower, PlayerData::equippedTurretTower, PlayerData::equippedDefenseTower,
                 PlayerData::equippedUtilityTower);

    // Looked up after the map is instantiated, so that a range belonging to the map can be found.
    // Without one the confiner keeps its present shape.
    const Object* range = Object::FindWithTag(Tags::kCameraRange);
    if (cameraConfiner2D && range && range->Get<Collider>()) cameraConfiner2D->boundingShape = range->Get<Collider>();
}

Vec2 GameManager::WorldToUIPosition(Vec2 world, const Object* rect) {
    const auto fail = [](std::string_view reason) {
        Log::Warning("[GameManager] {}", reason);
        return Vec2(0);
    };
    if (!rect) return fail("目标RectTransform为空，无法转换坐标");
    if (!rect->GetInParents<Canvas>()) return fail("未找到Canvas组件，无法转换坐标");
    if (!Camera::Main()) return fail("未找到主相机，无法转换坐标");
    // The conversion to local space needs the inverse of this matrix, which a rectangle scaled to
    // zero does not have.
    if (!rect->WorldMatrix().Invertible()) return fail("坐标转换失败");
    return rect->WorldToLocal(Camera::Main()->WorldToScreen(world));
}

void GameManager::CommitKillCountToTasks() {
    if (killCount <= 0) return;
    PlayerData::AddTaskProgress(TaskType::击杀怪物, killCount);
    const PlayerController* player = PlayerController::I();
    // Without a weapon the kills count for the general task alone, and the counter is still
    // cleared.
    if (player && player->playerWeapon) {
        PlayerData::AddRandomWeaponKillProgress(player->playerWeapon->gunData.gunType, killCount);
    }
    // Clearing makes repeated calls harmless: after 12 kills are handed over and 5 more follow,
    // the next call adds 5, not 17.
    killCount = 0;
}

void GameManager::RecordProgress(bool completed) {
    if (const MapManager* map = MapManager::I()) {
        const int total = map->GetTotalRoundCount();
        // A cleared level counts as all its rounds. With 20 rounds and CurrentRound() at 7, a
        // defeat passes 7 and a clear passes 20.
        PlayerData::UpdateHighestRound(PlayerData::currentLevel, PlayerData::currentDifficulty,
                                       completed ? total : map->CurrentRound(), total);
    }
    // Stands outside the check for a map, so kills are handed over even when no round can be
    // recorded.
    CommitKillCountToTasks();
}

void GameManager::OnLevelComplete() {
    // Done before the result panel opens, so the panel finds the profile's progress already
    // updated.
    RecordProgress(true);
    if (PlayerData::currentDifficulty == Difficulty::Hard) PlayerData::AddTaskProgress(TaskType::通关困难模式, 1);
    UIManager::Instance()->OpenPanel<LevelCompletePanel>(true);
    UIManager::Instance()->ClosePanel<GamePanel>();
}

void GameManager::OnLevelFailed() {
    RecordProgress(false);
    UIManager::Instance()->OpenPanel<LevelFailedPanel>(true);
    UIManager::Instance()->ClosePanel<GamePanel>();
}

} // namespace holdout

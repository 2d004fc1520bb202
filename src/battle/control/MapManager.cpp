/*
 * Carries a level from set-up to completion by moving a round index forward and paying silver
 * between rounds. InitMap builds the path grid, the cell grid and the tower factory, then
 * UpdateRound resets the towers, spawns the round's cells and schedules its waves. Once the zombie
 * count runs out, the silver flies to the HUD, and its landing pays the reward and advances;
 * NextRound does both without the flight. The reward and the wave lookups depend on the shared
 * round index, so what concerns the old round must be read before it moves.
 */
#include "battle/control/MapManager.h"

#include "battle/control/AStarPathManager.h"
#include "battle/control/TowerManager.h"
#include "battle/control/Url.h"
#include "battle/screens/GamePanel.h"
#include "battle/screens/OneOutOfThreePanel.h"
#include "battle/units/PlayerController.h"
#include "engine/render/Camera.h"
#include "ui/FlyIconPanel.h"
#include "ui/UIManager.h"

namespace holdout {

using namespace Qovi::Game;

namespace {

constexpr int kNodesPerCell = 2; ///< along each side

GamePanel* Hud() { return UIManager::Instance()->GetPanel<GamePanel>(); }

} // namespace

void MapManager::OnEnable() { EventManager::AddListener(GameEvents::OnZombieDie, this, &MapManager::OnZombieDie); }
void MapManager::OnDisable() { EventManager::RemoveListener(GameEvents::OnZombieDie, this, &MapManager::OnZombieDie); }

void MapManager::InitMap(TowerName trap, TowerName turret, TowerName defense, TowerName utility) {
    if (!levelData) return Log::Error("[MapManager] 关卡数据未设置");
    const Vec2i size = levelData->mapSize;
    // Each map cell is split into 2 by 2 path nodes, so a map of 10 by 6 cells gets 20 by 12
    // nodes, each half a cell wide.
    AStarPathManager::I()->Init(size.x * kNodesPerCell, size.y * kNodesPerCell, Url::MAP_CELL_SIZE / kNodesPerCell);
    // The grid receives the tower cells of all rounds, not just the first. It must exist before
    // GetWorldPos2D below, which returns zero without it, and before UpdateRound, whose
    // SpawnTowerCell needs both the grid and the factory.
    _gridManager.emplace(size.x, size.y, Url::MAP_CELL_SIZE, levelData->obstacleDatas, GetAllMapTowerData());
    _towerFactory.emplace(trap, turret, defense, utility);
    _coinCount = InitCoin();
    PlayerController::I()->GetObject().SetPosition(GetWorldPos2D(levelData->playerSpawnPos));
    if (GamePanel* hud = Hud()) hud->Init(GetTotalRoundCount(), InitCoin());
    UpdateRound();
}

void MapManager::UpdateRound() {
    const RoundData* round = CurrentRoundData();
    if (!round) return;
    // While this flag is set, the end of a round is ignored, so it has to be cleared before the
    // new round can be paid.
    _rewardInFlight = false;
    EventManager::TriggerEvent(GameEvents::OnRoundChanged);
    TowerManager::I()->ResetAllTower();
    for (const MapTowerData& cell : round->mapTowerDatas) SpawnTowerCell(cell);
    if (round->waveDatas.empty()) return Log::Error("[MapManager] 当前关卡没有波次数据");
    GenerateZombieForRound(false);
}

int MapManager::RoundReward() const {
    float sum = 0;
    for (const WaveData& wave : WaveDatas()) sum += wave.rewardMoney;
    // Truncating the total instead of each wave keeps the fractions: two waves of 10.5 pay 21, not
    // 20.
    return TruncateToInt(sum);
}

void MapManager::PlayRoundEndSilverAnimationAndAdvance() {
    // The list is also empty once the level is complete, so a late death pays nothing then. The
    // flag stops a second payment while the silver is still flying.
    if (WaveDatas().empty() || _rewardInFlight) return;
    _rewardInFlight = true;

    const GamePanel* hud = Hud();
    const Camera* camera = Camera::Main();
    const Vec2 target = hud && hud->silverIcon ? hud->silverIcon->GetObject().WorldRect().Center() : Vec2(0);
    Vec2 start = hud && camera ? camera->WorldToScreen(_lastZombieDeathPosWorld) : _lastZombieDeathPosWorld;
    if (Dot(start, start) < 1e-10f) {
        start = PlayerController::Exists() ? PlayerController::I()->GetObject().Position() : target;
    }
    // The amount is fixed now and copied into the callback, so the landing pays what the icon
    // showed.
    const int amount = RoundReward();
    FlyIconPanel::Show(start, target, FlyIconType::银币, amount,
                       {this, [this, amount] { Start(LandRoundReward(amount)); }});
}

Routine MapManager::LandRoundReward(int amount) {
    // A flight lands early when the application goes out, which must not end the round behind a pause or a defeat.
    // Leaving those for home sets the scale back while this frame still runs, so time must really be passing again.
    while (Time::Scale() == 0 || Time::Delta() == 0) co_await NextFrame{};
    AddCoin(amount);
    AdvanceToNextRound();
}

void MapManager::AdvanceToNextRound() {
    if (WaveDatas().empty()) return;
    ++_currentRound;
    _currentWave = 0;
    // With 3 rounds, leaving the last one moves the index from 2 to 3. That equals the count, so
    // the level completes and no further round is set up.
    if (_currentRound >= GetTotalRoundCount()) return EventManager::TriggerEvent(GameEvents::OnLevelComplete);
    UpdateRound();
    OpenOneOutOfThreePanel();
}

void MapManager::NextRound() {
    if (GetTotalRoundCount() == 0) return Log::Error("[MapManager] 回合数据为空");
    if (WaveDatas().empty()) return Log::Error("[MapManager] 回合{}没有波次数据", _currentRound);
    // RoundReward reads the current round, so the payment has to come before the index moves.
    AddCoin(RoundReward());
    AdvanceToNextRound();
    if (_currentRound >= GetTotalRoundCount()) Log::Info("[MapManager] 已经到达最后一回合，当前关卡结束");
}

void MapManager::OpenOneOutOfThreePanel() { UIManager::Instance()->OpenPanel<OneOutOfThreePanel>(true); }

void MapManager::AddCoin(int coins) {
    // TryBuy passes a negative amount through here, so spending raises the same event as earning.
    _coinCount = SaturatingAdd(_coinCount, coins);
    EventManager::TriggerEvent(GameEvents::OnCoinChanged);
}

bool MapManager::TryBuy(int cost) {
    if (_coinCount < cost) return false;
    AddCoin(-cost);
    return true;
}

std::span<const RoundData> MapManager::RoundDatas() const {
    if (levelData) return levelData->roundDatas;
    Log::Error("[MapManager] 关卡数据未设置");
    return {};
}

const RoundData* MapManager::CurrentRoundData() const {
    const auto rounds = RoundDatas();
    if (_currentRound < std::ssize(rounds)) return &rounds[_currentRound];
    Log::Error("[MapManager] 回合数据为空");
    return nullptr;
}

std::span<const WaveData> MapManager::WaveDatas() const {
    // Without level data the count is 0, so this test also keeps the next line from dereferencing
    // a null pointer.
    if (_currentRound >= GetTotalRoundCount()) return {};
    return levelData->roundDatas[_currentRound].waveDatas;
}

const WaveData* MapManager::CurrentWaveData() const {
    const auto waves = WaveDatas();
    if (_currentWave < std::ssize(waves)) return &waves[_currentWave];
    Log::Error("[MapManager] 波数数据为空");
    return nullptr;
}

float MapManager::CurrentRoundHealthAddBuffs() const {
    // The list of factors may be shorter than the list of rounds; rounds past its end get 1.
    const bool given = levelData && _currentRound < std::ssize(levelData->roundHealthAddBuffs);
    return given ? levelData->roundHealthAddBuffs[_currentRound] : 1;
}

int MapManager::GetTotalRoundCount() const { return levelData ? static_cast<int>(levelData->roundDatas.size()) : 0; }

Vec2 MapManager::GetWorldPos2D(Vec2i cell) const {
    return _gridManager ? _gridManager->GetWorldPos(cell.x, cell.y, 1, 1) : Vec2(0);
}

} // namespace holdout

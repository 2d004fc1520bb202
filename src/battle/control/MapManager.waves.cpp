/*
 * Schedules a round's waves, spawns their zombies and notices when none are left.
 * GenerateZombieForRound sets one timer per wave and counts all zombies in advance; StartWave then
 * begins a repeating timer that spawns them one by one. Deaths and failed spawns both lower the
 * same count, and when it reaches zero the round's reward begins.
 */
#include "battle/control/MapManager.h"

#include "battle/control/PoolManager.h"
#include "battle/units/PlayerController.h"
#include "battle/units/ZombieBase.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/QoviTimerManager.h"

namespace holdout {

using namespace Qovi::Game;

void MapManager::GenerateZombieForRound(bool isSkipWaitTime) {
    const RoundData* round = CurrentRoundData();
    if (!round) return Log::Error("[MapManager] 当前关卡数据为空");

    std::vector<ZombieName> kinds;
    _zombieCount = 0;
    for (const WaveData& wave : round->waveDatas) {
        // With waves at 5 and 25 seconds, the normal delays are 65 and 85. Skipping the wait
        // subtracts the first wave's time instead, giving 0 and 20, so the gaps between waves stay
        // the same.
        const float delay = wave.spawnTime + (isSkipWaitTime ? -round->waveDatas.front().spawnTime : kRoundWait);
        // The callback keeps a reference into the level data, so that data must stay in place
        // until the timer has fired.
        _waveTimers.push_back(QoviTimerManager::I()->AddTimer(delay, {this, [this, &wave] { StartWave(wave); }}));
        _zombieCount += static_cast<int>(wave.zombies.size());
        for (const ZombieName kind : wave.zombies) {
            if (std::ranges::count(kinds, kind) == 0) kinds.push_back(kind);
        }
    }
    PlayerData::AutoCheckZombieList(kinds);
}

void MapManager::ClearAllWaveTimer() {
    for (const int id : _waveTimers) QoviTimerManager::I()->RemoveTimer(id);
    _waveTimers.clear();
}

void MapManager::SkipWaitTime() {
    // The old timers must go first, or each wave would be started twice while the count covered it
    // once.
    ClearAllWaveTimer();
    GenerateZombieForRound(true);
}

void MapManager::StartWave(const WaveData& wave) {
    // The address tells whether this is the first wave of the current round; only that one
    // announces the start.
    if (&wave == WaveDatas().data()) EventManager::TriggerEvent(GameEvents::OnCurRoundStarted);
    if (wave.zombies.empty()) return;
    const std::size_t loop = _spawnLoops.size();
    _spawnLoops.push_back({&wave});
    // The callback holds an index because a later push_back may move the loops in memory. The
    // repeat count matches the list's size, as SpawnNext does not check its bounds.
    QoviTimerManager::I()->AddLoopTimer(wave.spawnInterval, {this, [this, loop] { SpawnNext(_spawnLoops[loop]); }},
                                        static_cast<int>(wave.zombies.size()));
}

// The position advances before the spawn is tried, so a zombie that fails is skipped and not tried
// again.
void MapManager::SpawnNext(SpawnLoop& loop) { SpawnZombie(loop.wave->zombies[loop.next++], loop.wave->spawnPos); }

void MapManager::SpawnZombie(ZombieName name, Vec2i cell) {
    bool spawned = false;
    Log::Guard([&] { spawned = TrySpawnZombie(name, cell); });
    if (!spawned) CountZombieDown();
}

bool MapManager::TrySpawnZombie(ZombieName name, Vec2i cell) {
    const std::string_view key = EnumName(name);
    PoolManager* pools = PoolManager::I();
    Object* object = pools ? pools->Get(key) : nullptr;
    // Once an object has been taken, a failure has to give it back, or the pool would lose it.
    // Without a manager the object is null too, so nothing is returned.
    const auto fail = [&](const std::string& reason) {
        Log::Error("[MapManager] {}", reason);
        if (object) pools->Return(key, object);
        return false;
    };
    if (!pools) return fail(fmt::format("PoolManager is null, cannot spawn zombie: {}", name));
    if (!object) return fail(fmt::format("从对象池获取僵尸失败，poolName: {}, zombieName: {}", key, name));
    if (!_gridManager) return fail("_gridManager is null, cannot spawn zombie");
    object->SetPosition(GetWorldPos2D(cell));

    auto* zombie = object->Get<ZombieBase>();
    if (!zombie) return fail(fmt::format("僵尸预制体缺少ZombieBase组件，poolName: {}, name: {}", key, object->Name()));
    const ZombieData* data = GameConfig::GetZombieData(name);
    if (!data) return fail(fmt::format("未找到僵尸数据：{}", name));
    zombie->Init(*data, CurrentRoundHealthAddBuffs());
    if (!PlayerController::Exists()) return fail("玩家控制器未初始化");
    zombie->OnSpawn();
    return true;
}

void MapManager::OnZombieDie(Component* sender, EventArgs*) {
    // A sender that is not a zombie leaves the last position unchanged but still lowers the count.
    if (const auto* zombie = dynamic_cast<ZombieBase*>(sender))
        _lastZombieDeathPosWorld = zombie->GetObject().Position();
    CountZombieDown();
}

void MapManager::CountZombieDown() {
    // With 3 zombies of which one fails to spawn, the two deaths still bring the count to 0.
    if (--_zombieCount <= 0) PlayRoundEndSilverAnimationAndAdvance();
}

} // namespace holdout

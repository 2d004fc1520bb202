#include "battle/control/GameManager.h"

#include "battle/control/MapManager.h"
#include "battle/control/PoolManager.h"
#include "battle/units/EnemyIndicator.h"

namespace holdout {

void GameManager::OnRoundChanged() {
    ClearWaveMarkers();
    if (!enemyIndicatorRoot || !MapManager::Exists()) return;
    for (const auto& wave : MapManager::I()->GetCurrentRoundWaves()) ShowWaveMarkers(wave);
}

void GameManager::OnCurRoundStarted() { ClearWaveMarkers(); }

void GameManager::ClearWaveMarkers() {
    if (!enemyIndicatorRoot) return;
    for (int i = enemyIndicatorRoot->ChildCount() - 1; i >= 0; --i) {
        Object& holder = *enemyIndicatorRoot->Child(i);
        for (int k = holder.ChildCount() - 1; k >= 0; --k) {
            PoolManager::I()->Return(PoolName::敌人数量指示器, holder.Child(k));
        }
        holder.Destroy();
    }
}

void GameManager::ShowWaveMarkers(const Qovi::Game::WaveData& wave) {
    Object& holder = enemyIndicatorRoot->AddChild("EnemyWave");
    holder.SetPosition(MapManager::I()->GetWorldPos2D(wave.spawnPos));

    OrderedMap<ZombieName, int> counts;
    for (const ZombieName kind : wave.zombies) ++counts[kind];
    for (const auto& [kind, count] : counts) {
        Object* marker = PoolManager::I()->Get(PoolName::敌人数量指示器);
        if (!marker) continue;
        const Vec2 place(enemyIndicatorSpacing * holder.ChildCount(), 0);
        marker->SetParent(&holder);
        marker->SetLocalPosition(place);
        if (auto* indicator = marker->Get<EnemyIndicator>()) indicator->Init(kind, count);
    }
}

} // namespace holdout

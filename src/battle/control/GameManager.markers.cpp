/*
 * Shows which zombies a coming round brings, and where. A change of round replaces the old markers
 * with one row for each wave, holding a marker with a count for each kind of zombie; the start of
 * the round clears them. Markers come from the pool and go back to it, while the object that holds
 * a row is made and destroyed each time.
 */
#include "battle/control/GameManager.h"

#include "battle/control/MapManager.h"
#include "battle/control/PoolManager.h"
#include "battle/units/EnemyIndicator.h"

namespace holdout {
namespace {

constexpr Vec2 kMarkerSize{1.4f, 1.7f}; ///< world units

/// Where a row of markers begins: at the spawn point, unless it would leave the map or cover one of the earlier rows.
Vec2 ClaimRow(Vec2 spawn, float width, std::vector<Rect>& rows) {
    const float rightEdge = MapManager::I()->levelData->mapSize.x / 2.f;
    // With the edge at 10 and a width of 3, a spawn at x = 9 starts its row at 7.
    Vec2 start(std::min(spawn.x, rightEdge - width), spawn.y);
    // Slightly smaller than the markers, so rows exactly one marker height apart do not count as
    // overlapping.
    const auto row = [&] { return Rect{start, start + Vec2(width, 0) + kMarkerSize * 0.99f}; };
    while (std::ranges::any_of(rows, [&](const Rect& earlier) { return earlier.Overlaps(row()); })) {
        // Moves toward the middle of the map: from y = 5 to 3.3, then 1.6. The sign comes from the
        // spawn point, not from start, so the direction never flips and the search ends.
        start.y -= std::copysign(kMarkerSize.y, spawn.y);
    }
    rows.push_back(row());
    return start;
}

} // namespace

void GameManager::OnRoundChanged() {
    ClearWaveMarkers();
    if (!enemyIndicatorRoot || !MapManager::Exists()) return;
    // Shared by all waves of the round, so that later rows avoid earlier ones.
    std::vector<Rect> rows;
    for (const auto& wave : MapManager::I()->GetCurrentRoundWaves()) ShowWaveMarkers(wave, rows);
}

void GameManager::OnCurRoundStarted() { ClearWaveMarkers(); }

void GameManager::ClearWaveMarkers() {
    if (!enemyIndicatorRoot) return;
    for (int i = enemyIndicatorRoot->ChildCount() - 1; i >= 0; --i) {
        Object& holder = *enemyIndicatorRoot->Child(i);
        // Markers go back to the pool before their holder is destroyed. Both loops run backwards
        // because removing a child shifts those after it.
        for (int k = holder.ChildCount() - 1; k >= 0; --k) {
            PoolManager::I()->Return(PoolName::敌人数量指示器, holder.Child(k));
        }
        holder.Destroy();
    }
}

void GameManager::ShowWaveMarkers(const Qovi::Game::WaveData& wave, std::vector<Rect>& rows) {
    OrderedMap<ZombieName, int> counts;
    for (const ZombieName kind : wave.zombies) ++counts[kind];

    Object& holder = enemyIndicatorRoot->AddChild("EnemyWave");
    const float width = enemyIndicatorSpacing * (std::ssize(counts) - 1);
    holder.SetPosition(ClaimRow(MapManager::I()->GetWorldPos2D(wave.spawnPos), width, rows));
    for (const auto& [kind, count] : counts) {
        Object* marker = PoolManager::I()->Get(PoolName::敌人数量指示器);
        if (!marker) continue;
        // Read before the marker joins the holder, so places run 0, 1.5, 3 at the default spacing,
        // and a marker the pool can't supply leaves no gap.
        const Vec2 place(enemyIndicatorSpacing * holder.ChildCount(), 0);
        marker->SetParent(&holder);
        marker->SetLocalPosition(place);
        if (auto* indicator = marker->Get<EnemyIndicator>()) indicator->Init(kind, count);
    }
}

} // namespace holdout

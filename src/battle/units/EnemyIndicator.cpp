/*
 * Fills a wave marker with the number of zombies and the skeleton of their kind, frozen by a time
 * scale of 0.
 */
#include "battle/units/EnemyIndicator.h"

#include "battle/units/WorldGui.h"
#include "data/GameConfig.h"

namespace holdout {

void EnemyIndicator::Init(ZombieName zombieName, int enemyCount) {
    GetObject().SetLocalScale(WorldGui::kUnitsPerPoint);
    enemyCountText->SetNumber(enemyCount);

    // Without a configuration or an entry the skeleton data is null, but the count has already
    // been set.
    const SkeletonDataConfigAsset* skeletons = GameConfig::SkeletonDataConfig();
    const auto* entry = skeletons ? skeletons->GetZombieSkeletonDataConfigByZombieName(zombieName) : nullptr;
    if (!markerSkeleton) return;
    markerSkeleton->SetData(entry ? entry->skeletonData : nullptr);
    markerSkeleton->timeScale = 0;
}

} // namespace holdout

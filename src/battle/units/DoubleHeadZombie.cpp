#include "battle/units/DoubleHeadZombie.h"

#include "battle/control/MapManager.h"
#include "battle/units/Pooled.h"
#include "data/GameConfig.h"

namespace holdout {
namespace {

constexpr Vec2 kHalfOffset{0.3f, 0};

/// Only a zombie that has come is counted, so that the round can always end.
void SpawnHalf(Vec2 position) {
    const ZombieData* data = GameConfig::GetZombieData(ZombieName::普通僵尸);
    ZombieBase* zombie = data ? TakeFromPool<ZombieBase>(PoolName::普通僵尸) : nullptr;
    if (!zombie) return;
    MapManager* map = MapManager::I();
    zombie->GetObject().SetPosition(position);
    zombie->Init(*data, map ? map->GetCurrentRoundHealthAddBuffs() : 1);
    zombie->OnSpawn();
    if (map) map->IncreaseZombieCount(1);
}

} // namespace

void DoubleHeadZombie::Die() {
    if (isDead) return;
    SpawnHalf(Position() - kHalfOffset);
    SpawnHalf(Position() + kHalfOffset);
    ZombieBase::Die();
}

} // namespace holdout

#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace holdout {

/// What a zombie bursts into.
class DeathEffect final : public SkeletonEffect {
public:
    DeathEffect() : SkeletonEffect(PoolName::僵尸死亡特效, {"death1", "death2", "death3", "death4", "death5"}) {}
};

} // namespace holdout

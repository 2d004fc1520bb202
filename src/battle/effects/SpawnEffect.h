#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace holdout {

/// The ground breaking open under a new zombie.
class SpawnEffect final : public SkeletonEffect {
public:
    SpawnEffect() : SkeletonEffect(PoolName::僵尸复活特效, {"born1", "born2", "born3", "born4", "born5"}) {}
};

} // namespace holdout

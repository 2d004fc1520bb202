#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace holdout {

/// The dust that the character kicks up.
class MoveEffect final : public SkeletonEffect {
public:
    MoveEffect() : SkeletonEffect(PoolName::玩家移动特效, {"PVFX1", "PVFX2", "PVFX3", "PVFX4"}) {}

    void PlayMoveEffect(Vec2 moveDirection);
};

} // namespace holdout

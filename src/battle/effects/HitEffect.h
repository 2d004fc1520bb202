#pragma once

#include "battle/effects/SkeletonEffect.h"

namespace holdout {

BOOST_DEFINE_ENUM_CLASS(HitTargetType, 僵尸, 墙)

/// The splash or the sparks where a bullet strikes.
class HitEffect final : public SkeletonEffect {
public:
    HitEffect() : SkeletonEffect(PoolName::被子弹击中特效, {"HZVFX1", "HZVFX2", "HZVFX3"}, 0.5f) {}

    std::vector<std::string> zombieAnimationNames = animationNames, wallAnimationNames = animationNames;

    void PlayHitEffect(HitTargetType targetType, Vec2 bulletDirection);
};

} // namespace holdout

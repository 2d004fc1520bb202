#pragma once

#include "data/Enums.h"
#include "engine/gui/SkeletonGraphic.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// Marks a spawn cell with one kind of zombie that the coming wave brings, and how many.
class EnemyIndicator final : public Component {
public:
    Ref<SkeletonGraphic> markerSkeleton;
    Ref<Text> enemyCountText;

    /// Call it once the marker has its parent: it sets the local scale.
    void Init(ZombieName zombieName, int enemyCount);
};

} // namespace holdout

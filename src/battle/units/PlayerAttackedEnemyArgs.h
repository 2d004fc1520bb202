#pragma once

#include "framework/EventManager.h"
#include "framework/ReferencePool.h"

namespace holdout {

/// Travels with "OnPlayerAttackedEnemy". After a killing hit the target is inactive, back in its pool.
struct PlayerAttackedEnemyArgs final : EventArgs, IReference {
    Ref<Object> target;

    void SetTarget(Object* hit) { target = hit; }
    void Clear() override { target = nullptr; }
};

} // namespace holdout

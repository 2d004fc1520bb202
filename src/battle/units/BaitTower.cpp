/*
 * Lures zombies while the tower stands: at intervals of _detectInterval it collects what its
 * detection collider overlaps, and makes itself the target of the zombies there that are not lured
 * yet and have a way to it. UpdateValue fits that collider to the tower's level.
 */
#include "battle/units/BaitTower.h"

#include "battle/units/ZombieBase.h"

namespace holdout {

void BaitTower::UpdateValue() {
    UtilityTowerBase::UpdateValue();
    const float lureRadius = ForCurrentLevel(3.f, 4.f, 5.f);
    if (auto* circle = dynamic_cast<CircleCollider*>(detectRadius.Get())) circle->SetRadius(lureRadius);
    // A box takes full side lengths where a circle takes a radius, so a radius of 4 makes a box of
    // 8 by 8.
    if (auto* box = dynamic_cast<BoxCollider*>(detectRadius.Get())) box->SetSize(Vec2(2 * lureRadius));
}

bool BaitTower::CanReach(const ZombieBase& zombie) const { return zombie.CheckCanPass(this); }

void BaitTower::OnPhysicsStep() {
    if (Status() != TowerStatus::Build || Time::Now() - _lastDetectTime < _detectInterval) return;
    _lastDetectTime = Time::Now();
    if (!detectRadius) return;

    detectRadius->Overlaps(_overlapResults);
    for (const Collider* collider : _overlapResults) {
        auto* zombie = collider->GetObject().Get<ZombieBase>();
        if (!zombie || zombie->IsLured()) continue;
        if (CanReach(*zombie)) {
            zombie->SetTarget(this);
        } else {
            Log::Info("[BaitTower] 路径不可达: {}", zombie->GetObject().Name());
        }
    }
}

} // namespace holdout

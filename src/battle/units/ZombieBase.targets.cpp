// Whom a zombie goes for.
#include "battle/units/ZombieBase.h"

#include "battle/control/TowerManager.h"
#include "battle/units/BaitTower.h"
#include "battle/units/PlayerController.h"
#include "engine/nav/PathGrid.h"

namespace holdout {
namespace {

/// It stops this short of touching its target, well within its reach, so as not to shove it.
constexpr float kStandingGap = 0.1f;

// Null when there is no tower manager.
IDamageable* NearestWall(Vec2 position) {
    return TowerManager::Exists() ? TowerManager::I()->GetNearestBlockingTower(position) : nullptr;
}

} // namespace

void ZombieBase::SetTarget(IDamageable* target) {
    _attackTarget = target;
    if (!_pathAgent) return;
    _pathAgent->destination = target ? &target->Transform() : nullptr;
    const Collider* body = target ? target->Collider2D() : nullptr;
    // Measured between centres. A zombie of radius 0.3 before a target 1 wide stops at 0.3 + 0.1 +
    // 0.5 = 0.9, inside its reach of 0.6 plus the target's radius of 0.5.
    _pathAgent->stoppingDistance = _colliderRadius + kStandingGap + (body ? body->Bounds().Size().x / 2 : 0);
}

bool ZombieBase::CheckCanPass(const IDamageable* target) const {
    const PathGrid* grid = PathGrid::Active();
    // Without a grid nothing counts as passable, whereas ComputePathLengthTo then falls back to
    // the straight distance.
    return target && grid && grid->PathExists(Position(), target->Transform().Position());
}

IDamageable* ZombieBase::GetAttackTarget() const {
    IDamageable* wall = NearestWall(Position());
    IDamageable* player = PlayerController::I().Get();
    // Also catches a missing player, so the comparison below has one to measure. It compares
    // straight distances, not paths.
    if (!CheckCanPass(player)) return wall;
    return wall && DistanceTo(*wall) < DistanceTo(*player) ? wall : player;
}

bool ZombieBase::IsLured() const { return _attackTarget && _attackTarget->Transform().Get<BaitTower>(); }

bool ZombieBase::IsAfterPlayer() const { return _attackTarget && _attackTarget.Get() == PlayerController::I().Get(); }

float ZombieBase::ComputePathLengthTo(const IDamageable* target) const {
    if (!target) return std::numeric_limits<float>::infinity();
    const PathGrid* grid = PathGrid::Active();
    return grid ? grid->PathLength(Position(), target->Transform().Position()) : DistanceTo(*target);
}

void ZombieBase::OnBorn() {
    // Otherwise a later hit would still be taken for one that interrupts the birth.
    _currentAnimationName.clear();
    SetCanMove(true);
    IDamageable* player = PlayerController::I().Get();
    // A reachable player wins here even over a nearer wall; AutoFindPath weighs the two later.
    // With neither, the present target stays.
    if (IDamageable* target = CheckCanPass(player) ? player : NearestWall(Position())) SetTarget(target);
}

void ZombieBase::AutoFindPath() {
    if (Time::Now() - _lastRepathTime < _repathInterval) return;
    // A wall chosen while its fall was still being announced.
    if (_attackTarget && !_attackTarget->Transform().ActiveInHierarchy()) SetTarget(nullptr);
    // Bait holds the zombie for as long as its object is active.
    if (IsLured()) return;
    if (IDamageable* target = GetAttackTarget()) {
        SetTarget(target);
        // Renewed only when a target was found, so a zombie without one searches again at the next
        // update.
        _lastRepathTime = Time::Now();
    }
}

// Does not wait for the repath interval, and may leave no target.
void ZombieBase::OnTowerDestroyed() { SetTarget(GetAttackTarget()); }

} // namespace holdout

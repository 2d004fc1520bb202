/*
 * Swaps the inherited attack for a charge when the player is the target, near enough and the
 * cool-down has run out. `AutoAttack` starts the `Charge` routine, which winds up, gives one
 * impulse in `BeginRush`, polls `UpdateRush` once a frame and stops the body in `EndRush`.
 * `_dragBeforeRush` holds a value only during a rush, so `EndRush` may be called at any time.
 */
#include "battle/units/PoliceZombie.h"

#include "battle/units/PlayerController.h"

namespace holdout {

void PoliceZombie::OnDespawn() {
    ZombieBase::OnDespawn();
    EndRush();
    _isCharging = _hasHitDuringCharge = false;
    _lastChargeTime = kLongAgo;
}

void PoliceZombie::AutoAttack() {
    if (_isCharging) return;
    if (IsAfterPlayer() && DistanceTo(*AttackTarget()) <= chargeTriggerDistance &&
        Time::Now() - _lastChargeTime >= chargeCooldown) {
        Start(Charge(AttackTarget()->Transform().Position()));
    } else {
        ZombieBase::AutoAttack();
    }
}

Routine PoliceZombie::Charge(Vec2 target) {
    _isCharging = true;
    _hasHitDuringCharge = false;
    _chargeStartTime = Time::Now();
    _chargeTargetPos = target;
    const float windUp = WindUp(target);
    co_await Seconds{windUp};

    BeginRush();
    for (float elapsed = 0; elapsed < chargeMaxDuration && !UpdateRush(); elapsed += Time::Delta()) {
        co_await NextFrame{};
    }
    EndRush();

    co_await Seconds{chargePostStun};
    // The flag stays up through the stun, so neither knockback nor a new attack gets in; the
    // cool-down counts from here.
    _isCharging = false;
    _lastChargeTime = Time::Now();
    SetCanMove(true);
}

void PoliceZombie::BeginRush() {
    if (!rb2d) return;
    _dragBeforeRush = std::exchange(rb2d->drag, chargeStopDrag);
    rb2d->AddImpulse(chargeForce * Normalized(_chargeTargetPos - Position()));
}

bool PoliceZombie::UpdateRush() {
    PlayerController* player = PlayerController::I();
    if (player && !_hasHitDuringCharge && DistanceTo(*player) <= ColliderRadius() + player->ColliderRadius()) {
        _hasHitDuringCharge = true;
        player->TakeDamage(zombieData.value().damage);
    }
    // A fast body can skip this small circle between two frames; then `chargeMaxDuration` ends the
    // rush.
    return _hasHitDuringCharge || Distance(Position(), _chargeTargetPos) <= ColliderRadius() / 2;
}

void PoliceZombie::EndRush() {
    if (!_dragBeforeRush) return;
    rb2d->SetVelocity(Vec2(0));
    rb2d->drag = *_dragBeforeRush;
    _dragBeforeRush.reset();
}

} // namespace holdout

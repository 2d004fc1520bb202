/*
 * Makes the thrower stop and throw from a distance. While the character is its target and within
 * throwTriggerDistance, AutoAttack holds it still and starts Throw when the cooldown is over;
 * otherwise ZombieBase does the attacking.
 */
#include "battle/units/DCZombie.h"

#include "battle/units/Pooled.h"
#include "battle/units/Posion.h"

namespace holdout {

void DCZombie::OnDespawn() {
    ZombieBase::OnDespawn();
    _isThrowing = _isStandingOff = false;
    // A zombie that is used again may throw at once, without waiting out its former cooldown.
    _lastThrowTime = kLongAgo;
}

void DCZombie::AutoAttack() {
    if (_isThrowing) return;
    const bool afterPlayer = IsAfterPlayer();
    if (afterPlayer && DistanceTo(*AttackTarget()) <= throwTriggerDistance) {
        _isStandingOff = true;
        SetCanMove(false);
        // The position is passed by value, so the flask goes to where the character stood when the
        // wind-up began.
        if (Time::Now() - _lastThrowTime >= throwCooldown) Start(Throw(AttackTarget()->Transform().Position()));
        return;
    }
    // The exchange ends the stand-off and tells whether there was one, so a zombie that had
    // stopped itself can move again even if its target is no longer the character.
    if (std::exchange(_isStandingOff, false) || afterPlayer) SetCanMove(true);
    if (afterPlayer) KeepWalking();
    ZombieBase::AutoAttack();
}

Routine DCZombie::Throw(Vec2 target) {
    _isThrowing = true;
    _lastThrowTime = Time::Now();
    const float windUp = WindUp(target);
    co_await Seconds{windUp};
    if (auto* flask = TakeFromPool<Posion>(PoolName::毒药)) {
        flask->GetObject().SetPosition(Position());
        flask->GetObject().SetRotation(0);
        flask->SetDamagePerSecond(zombieData ? zombieData->damage : 0);
        flask->ThrowPosion(target);
    }
    _isThrowing = false;
    SetCanMove(true);
}

} // namespace holdout

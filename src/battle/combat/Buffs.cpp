/*
 * Implements the timed speed change of a zombie and the timer and log helpers that buffs share.
 * Applying adds to the zombie's box and starts a timer, whose end goes back through the controller
 * to `RemoveBuff`, which subtracts the same value.
 */
#include "battle/combat/Buffs.h"

#include "battle/combat/BonusController.h"
#include "battle/units/ZombieBase.h"
#include "framework/QoviTimerManager.h"

namespace holdout {
namespace {

constexpr std::string_view kNotAZombie = "目标不是僵尸";

} // namespace

bool BuffBase::ResetTimer(float time) const {
    QoviTimerManager* timers = QoviTimerManager::I();
    return timers && timers->ResetTimer(timerId, time);
}

// Forgets the id even when the timer manager is gone, so a pooled buff never carries an old timer
// into its next use.
void BuffBase::StopTimer() {
    if (QoviTimerManager* timers = QoviTimerManager::I()) timers->RemoveTimer(timerId);
    timerId = kNoTimer;
}

// `Log::` still means the logger inside this method, because name lookup before `::` ignores
// functions.
void BuffBase::Log(std::string_view message) const { Log::Info("[{}] {}", TypeName(typeid(*this)), message); }
void BuffBase::Warning(std::string_view message) const { Log::Warning("[{}] {}", TypeName(typeid(*this)), message); }
void BuffBase::Error(std::string_view message) const { Log::Error("[{}] {}", TypeName(typeid(*this)), message); }

void EnemyMoveSpeedBuff::ApplyBuff(BonusController& controller) {
    auto* target = dynamic_cast<ZombieBonusController*>(&controller);
    if (!target) return Error(kNotAZombie);
    if (!target->ZombieCombatNumericBox()) return Error("ZombieCombatNumericBox is null");
    auto* zombie = target->GetObject().Get<ZombieBase>();
    if (!zombie) return Error("ZombieBase component missing on target");

    // A value of -30 takes the percentage from 0 to -30, and removal brings it back to 0, so
    // `value` must not change in between.
    target->ZombieCombatNumericBox()->moveSpeedPercent += value;
    zombie->UpdateSpeed();

    QoviTimerManager* timers = QoviTimerManager::I();
    if (!timers) return Error("QoviTimerManager is null, cannot start buff timer");
    // The controller holds this buff for as long as the timer runs.
    if (duration > 0) timerId = timers->AddTimer(duration, {target, [target, this] { target->RemoveBuff(*this); }});
}

void EnemyMoveSpeedBuff::RemoveBuff(BonusController& controller) {
    // Comes before the checks, so that no early return leaves a timer pointing at a buff already
    // back in the pool.
    StopTimer();
    auto* target = dynamic_cast<ZombieBonusController*>(&controller);
    if (!target) return Error(kNotAZombie);
    auto* zombie = target->GetObject().Get<ZombieBase>();
    if (!zombie || !target->ZombieCombatNumericBox()) return;
    target->ZombieCombatNumericBox()->moveSpeedPercent -= value;
    zombie->UpdateSpeed();
}

} // namespace holdout

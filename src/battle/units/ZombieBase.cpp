/*
 * Runs a pooled zombie's life from birth to death. Init scales its data, plays the birth animation
 * and picks a target, while walking stays locked until that animation ends or a hit breaks it off.
 * Each update then settles the animation, strikes if it can, looks for a target and turns the
 * body. Damage leads to Die once health is gone, and isDead keeps updates and further hits away
 * until the next life. OnDespawn clears what one life could leave to the next.
 */
#include "battle/units/ZombieBase.h"

#include "battle/combat/BonusController.h"
#include "battle/combat/CombatUtility.h"
#include "battle/control/GameManager.h"
#include "battle/effects/AttackNumEffect.h"
#include "battle/effects/DeathEffect.h"
#include "battle/effects/SpawnEffect.h"
#include "battle/units/PlayerController.h"
#include "battle/units/Pooled.h"
#include "battle/units/ZombieHealth.h"
#include "framework/EventManager.h"

namespace holdout {
namespace {

constexpr float kKnockBackDistance = 0.3f, kKnockBackSeconds = 0.1f;
constexpr Vec2 kEffectOffset{0, 0.5f};

void PlayEffectOn(const Object& zombie, SkeletonEffect* effect) {
    if (!effect) return;
    Object& object = effect->GetObject();
    object.SetPosition(zombie.Position() + kEffectOffset);
    object.SetRotation(zombie.Rotation());
    object.SetLocalScale(zombie.LocalScale());
    effect->PlayAnimationRandom();
}

// Works on its own copy, so buffs do not pile up in the definition from life to life. With 100 hp,
// a round factor of 1.5 and a difficulty factor of 2, the result is 300 hp; damage is raised by
// addition instead.
ZombieData Scaled(ZombieData data, float roundHealthAddBuffs) {
    data.hp *= roundHealthAddBuffs;
    const GameManager* game = GameManager::I();
    if (game && game->difficultyConfig) {
        data.hp *= game->difficultyConfig->zombieHealthMultiply;
        data.damage += game->difficultyConfig->zombieDamageAddBuff;
    }
    return data;
}

} // namespace

void ZombieBase::OnCreate() {
    // Read first, because reach and collider radius are both multiplied by it: a reach of 0.6 at
    // scale 1.5 becomes 0.9.
    currentScale = GetObject().LocalScale().x;
    attackRange *= currentScale;
    _colliderRadius = _zombieCollider ? _zombieCollider->Radius() * currentScale : 0;
}

void ZombieBase::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled zombie picks no target when a tower
    // falls.
    EventManager::AddListener(GameEvents::OnTowerDestroy, this, &ZombieBase::OnTowerDestroyed);
}

void ZombieBase::OnDisable() {
    EventManager::RemoveListener(GameEvents::OnTowerDestroy, this, &ZombieBase::OnTowerDestroyed);
}

void ZombieBase::OnSpawn() {
    GetObject().SetActive(true);
    isDead = false;
    SetCanMove(true);
    SetDepth(Position().y, targetMeshRenderer);
}

void ZombieBase::OnDespawn() {
    GetObject().SetActive(false);
    GetObject().SetPosition(Vec2(0));
    GetObject().SetRotation(0);
    // Clears the path agent's destination too, so the next life does not set off after the old
    // target.
    SetTarget(nullptr);
    if (zombieData) currentHealth = zombieData->hp;
    ReturnHealthBar();
    ResetAnimationState();
    // Stays off until Init has started the birth animation, so nothing stale is seen when the
    // object is taken out again.
    if (targetMeshRenderer) targetMeshRenderer->SetEnabled(false);
}

void ZombieBase::Init(const ZombieData& definition, float roundHealthAddBuffs) {
    // Face may have left x negative in the last life.
    GetObject().SetLocalScale(currentScale);
    zombieData = Scaled(definition, roundHealthAddBuffs);
    // Gets the unscaled definition, and comes before UpdateSpeed, which reads the controller's
    // numeric box.
    _bonusController->Init(&definition);
    UpdateSpeed();
    isDead = false;
    currentHealth = zombieData.value().hp;
    SetDepth(Position().y, targetMeshRenderer);

    ResetAnimationState();
    SetCanMove(false);
    PlayAnimationWithCallback(ANIM_BORN, {this, [this] { OnBorn(); }});
    // Not blended in from the rest pose, which would show it standing for a moment.
    if (targetSprite) targetSprite->Current()->mix = 0;
    if (targetMeshRenderer) targetMeshRenderer->SetEnabled(true);
    PlayEffectOn(GetObject(), TakeFromPool<SpawnEffect>(PoolName::僵尸复活特效, "SpawnEffect组件未找到！"));
    SetTarget(GetAttackTarget());
}

void ZombieBase::OnUpdate() {
    if (isDead) return;
    FollowDepth(Position().y, targetMeshRenderer);
    UpdateAnimationState();
    AutoAttack();
    AutoFindPath();
    // After the attack, so a moving zombie faces its way. One that stands still keeps the turn
    // AutoAttack gave it, since Face ignores a dx near zero.
    UpdateZombieFacing();
}

void ZombieBase::UpdateSpeed() {
    const auto* box = _bonusController->ZombieCombatNumericBox();
    if (_pathAgent && zombieData && box) {
        _pathAgent->maxSpeed = CombatUtility::CalcSpeed(zombieData->speed, box->moveSpeedPercent);
    }
}

void ZombieBase::SetCanMove(bool canMove) {
    if (_pathAgent) _pathAgent->canMove = canMove;
}

void ZombieBase::Move() { Log::Error("[ZombieBase] Move 未实现"); }

void ZombieBase::AutoAttack() {
    IDamageable* target = _attackTarget;
    if (!target || !zombieData || Time::Now() - _lastAttackTime < attackInterval) return;
    // The distance runs from centre to centre. At 1.0 apart, a reach of 0.6 and a target radius of
    // 0.5 leave -0.1, which is a hit.
    if (DistanceTo(*target) - attackRange - target->ColliderRadius() > 0) return;
    Face(target->Transform().Position().x - Position().x);
    PlayAnimation(ANIM_ATTACK, false, 1);
    _lastAttackTime = Time::Now();
    // The damage falls as the animation starts; WindUp is for attacks that wait for the blow.
    target->TakeDamage(zombieData.value().damage);
}

void ZombieBase::TakeDamage(float damage) {
    if (isDead) return;
    // The hurt animation replaces the birth's, whose end was to set it walking.
    if (_currentAnimationName == ANIM_BORN) SetCanMove(true);
    if (zombieData && zombieData->zombieSize == ZombieSize::Small && !IgnoreKnockback()) KnockBack();
    PlayAnimation(ANIM_HURT, false, 1);
    currentHealth = std::max(0.f, currentHealth - damage);
    ShowHealthBar();
    if (currentHealth <= 0) Die();
}

void ZombieBase::KnockBack() {
    // Stops the path agent, which would otherwise walk against the push.
    SetCanMove(false);
    if (rb2d && PlayerController::Exists()) {
        const Vec2 away = Normalized(Position() - PlayerController::I()->GetObject().Position());
        rb2d->MovePosition(rb2d->Position() + away * kKnockBackDistance);
    }
    if (IsLive()) Start(KnockBackPause());
}

Routine ZombieBase::KnockBackPause() {
    co_await Seconds{kKnockBackSeconds};
    // A throw or charge that began meanwhile lets it go when it is over.
    if (!IgnoreKnockback()) SetCanMove(true);
}

void ZombieBase::ShowHealthBar() {
    if (!zombieHealth) zombieHealth = TakeFromPool<ZombieHealth>(PoolName::僵尸血条);
    if (!zombieHealth) return;
    // Must precede OnTakeDamage, which ignores a bar without a living zombie.
    zombieHealth->SetZombieBase(this);
    zombieHealth->OnTakeDamage();
}

void ZombieBase::ReturnHealthBar() {
    // Emptying the reference first makes a second call harmless; Die and OnDespawn both come here.
    if (ZombieHealth* bar = std::exchange(zombieHealth, nullptr)) bar->ReturnToPool();
}

float ZombieBase::GetHealthPercentage() const {
    return zombieData && zombieData->hp > 0 ? currentHealth / zombieData->hp : 0;
}

void ZombieBase::OnTakeDamageShowAttackNumEffect(int number) const { AttackNumEffect::Show(number, Position(), false); }

void ZombieBase::ForceDie() {
    if (isDead) return;
    currentHealth = 0;
    Die();
}

void ZombieBase::Die() {
    // Set before drops and listeners run, so a kill raised again from one of them ends here and
    // nothing is paid twice.
    if (std::exchange(isDead, true)) return;
    ReturnHealthBar();
    PlayEffectOn(GetObject(), TakeFromPool<DeathEffect>(PoolName::僵尸死亡特效, "DeathEffect组件未找到！"));
    if (GameManager* game = GameManager::I()) {
        game->ProcessZombieDrop(Position());
        if (zombieData) game->AddReward(RewardType::人物经验, zombieData->expReward);
    }
    EventManager::TriggerEvent(GameEvents::OnZombieDie, this, EventArgs::Empty());
    // Comes last, because despawning moves the object to the origin and the drop and the effect
    // need the place of death.
    PoolManager::I()->Return(GetPoolName(), &GetObject());
}

std::string_view ZombieBase::GetPoolName() const {
    // Without data, or with a name outside the enum, it falls back to the ordinary zombie's pool.
    return EnumName(zombieData && IsDefined(zombieData->zombieName) ? zombieData->zombieName : ZombieName::普通僵尸);
}

} // namespace holdout

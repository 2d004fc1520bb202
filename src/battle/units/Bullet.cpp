/*
 * Carries a pooled bullet from launch to return. Init stores the shot's values, starts its
 * lifetime and sets the velocity along the aim after the spread. OnTriggerEnter then ends the
 * flight at an obstacle, or spends one penetration on an enemy. Those endings and the timeout all
 * go through Retire, which switches the physics off before the pool gets the bullet back.
 */
#include "battle/units/Bullet.h"

#include "battle/effects/AttackNumEffect.h"
#include "battle/units/Collision.h"
#include "battle/units/Interfaces.h"
#include "battle/units/Pooled.h"

namespace holdout {
namespace {

constexpr float kPerfectAccuracy = 10, kDegreesPerAccuracy = 9;

} // namespace

void Bullet::Init(BulletOwner owner, float damage, float speed, float accuracy, Vec2 direction, int penetration,
                  bool isCritical) {
    _owner = owner;
    this->damage = damage;
    this->speed = speed;
    this->accuracy = accuracy;
    this->direction = direction;
    this->penetration = penetration;
    this->isCritical = isCritical;
    Init();
}

void Bullet::Init() {
    currentLifetime = lifetime;
    _despawnTime = Time::Now() + lifetime;
    currentPenetration = penetration;
    const Vec2 heading = Normalized(CalculateSpreadDirection(direction, accuracy));
    rb->drag = 0;
    rb->SetVelocity(heading * speed);
    GetObject().SetRotation(AngleOf(heading));
}

Vec2 Bullet::CalculateSpreadDirection(Vec2 baseDirection, float accuracy) {
    // Above 10 the spread would turn negative, so from 10 on the aim is returned unchanged.
    if (accuracy >= kPerfectAccuracy) return baseDirection;
    // An accuracy of 8 gives (10 - 8) * 9 = 18, so the shot strays by up to 18 degrees to either
    // side.
    const float spread = (kPerfectAccuracy - accuracy) * kDegreesPerAccuracy;
    return Direction(AngleOf(baseDirection) + Random::Float(-spread, spread));
}

void Bullet::OnSpawn() {
    _isReturning = false;
    _collider->SetEnabled(true);
    rb->SetEnabled(true);
    GetObject().SetActive(true);
}

void Bullet::OnDespawn() {
    _isReturning = false;
    GetObject().SetActive(false);
    rb->SetVelocity(Vec2(0));
    _collider->SetEnabled(false);
}

void Bullet::OnPhysicsStep() {
    if (Time::Now() >= _despawnTime) Retire();
}

void Bullet::Retire() {
    _isReturning = true;
    // OnSpawn switches the body and the collider on again for the next flight.
    rb->SetEnabled(false);
    _collider->SetEnabled(false);
    GiveBack(PoolName::Bullet, *this);
}

void Bullet::OnTriggerEnter(Collider& other) {
    // One physics step can bring several contacts. Those after the last pierce have to be dropped,
    // or a bullet with a penetration of 1 could hurt two zombies.
    if (_isReturning || currentPenetration <= 0) return;
    Object& hit = other.GetObject();
    const Vec2 point = other.ClosestPoint(GetObject().Position());
    if (hit.HasTag(Tags::kObstacle)) {
        // OnDespawn clears _isReturning, but a count of 0 stands until the next Init, so the check
        // above goes on turning contacts away.
        currentPenetration = 0;
        PlayHitEffect(HitTargetType::墙, point);
        Retire();
    } else if (hit.HasTag(Tags::kEnemy)) {
        HitEnemy(hit, point);
    }
}

void Bullet::HitEnemy(Object& enemy, Vec2 point) {
    const bool byPlayer = _owner == BulletOwner::Player;
    if (auto* damageable = enemy.Get<IDamageable>()) {
        damageable->TakeDamage(damage);
        AttackNumEffect::Show(RoundToInt(damage), point, byPlayer && isCritical);
    }
    PlayHitEffect(HitTargetType::僵尸, point);
    // A penetration of 2 drops to 1 at the first enemy and the bullet flies on; at the second it
    // reaches 0 and the bullet retires. An enemy without IDamageable costs one as well.
    if (--currentPenetration <= 0) Retire();
    if (!byPlayer) return;

    // The arguments are borrowed from the pool and go back right after the event, so a listener
    // must not keep them.
    const auto args = ReferencePool::Acquire<PlayerAttackedEnemyArgs>();
    args->SetTarget(&enemy);
    EventManager::TriggerEvent(GameEvents::OnPlayerAttackedEnemy, this, args.get());
    ReferencePool::Release(args);
}

void Bullet::PlayHitEffect(HitTargetType type, Vec2 point) const {
    Object* object = TakeFromPool(PoolName::被子弹击中特效);
    if (!object) return Log::Warning("[Bullet] 无法从对象池获取命中特效！");
    object->SetPosition(point);
    if (auto* effect = object->Get<HitEffect>()) return effect->PlayHitEffect(type, Normalized(direction));
    Log::Warning("[Bullet] 命中特效预制体上未找到HitEffect组件！");
    // Reached only when the object has no HitEffect; without this call it would be lost to the
    // pool.
    PoolManager::I()->Return(PoolName::被子弹击中特效, object);
}

} // namespace holdout

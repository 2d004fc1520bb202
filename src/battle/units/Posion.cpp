/*
 * Flies a flask to its target, turns it into a spreading pool, then fades it and gives it back to
 * its object pool. `ThrowPosion` starts `Fly`, which runs `Land`, waits out the pool's life and
 * awaits `FadeOut`. Meanwhile `TryDamage` is called from both the update and the trigger callback,
 * and `_nextDamageTime` keeps the two from hurting twice.
 */
#include "battle/units/Posion.h"

#include "battle/units/PlayerController.h"
#include "battle/units/Pooled.h"

namespace holdout {
namespace {

constexpr float kShortestFlight = 0.05f, kSlowestSpeed = 0.01f;
constexpr float kSplashScale = 0.01f, kSpreadSeconds = 0.5f;
constexpr float kTickSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

} // namespace

void Posion::OnSpawn() {
    coll->SetEnabled(true);
    _fading = false;
    _scaleTween.Kill();
    _originalScale = GetObject().LocalScale();
    anim->color.a = 1;
}

void Posion::OnDespawn() {
    coll->SetEnabled(false);
    _isExploring = _fading = false;
    _nextDamageTime = kLongAgo;
    _scaleTween.Kill();
    // The next `OnSpawn` reads its full size from the object, so a spread cut short must not leave
    // a smaller one behind.
    GetObject().SetLocalScale(_originalScale);
}

void Posion::ThrowPosion(Vec2 target) {
    _isExploring = false;
    anim->sortingLayer = SortingLayer::Effects;
    anim->Play("thorw", true);
    StopRoutines();
    Start(Fly(target));
}

Routine Posion::Fly(Vec2 target) {
    const Vec2 start = GetObject().Position();
    // Four units at speed 8 take 0.5 seconds. The two floors keep both divisions away from zero.
    const float duration = std::max(kShortestFlight, Distance(start, target) / std::max(kSlowestSpeed, moveSpeed));
    for (float t = 0; t < duration; t += Time::Delta()) {
        GetObject().SetPosition(Lerp(start, target, t / duration));
        co_await NextFrame{};
    }
    GetObject().SetPosition(target);
    Land();
    co_await Seconds{_exploreDuration};
    co_await FadeOut();
}

void Posion::Land() {
    _isExploring = true;
    // The first hit is due at once, so a pool of 3 seconds hurts at about 0, 1 and 2, not at 3.
    _nextDamageTime = Time::Now();
    _exploreEndTime = Time::Now() + _exploreDuration;
    anim->sortingLayer = SortingLayer::Default;
    anim->Play("explore");
    coll->SetEnabled(true);
    GetObject().SetLocalScale(_originalScale * kSplashScale);
    _scaleTween = Tween::Scale(GetObject(), _originalScale, kSpreadSeconds);
}

Routine Posion::FadeOut() {
    _fading = true;
    coll->SetEnabled(false);
    co_await Tween::Field(*anim, anim->color.a, 0, kFadeSeconds).With(Ease::Linear);
    GiveBack(PoolName::毒药, *this);
}

void Posion::TryDamage() {
    const double now = Time::Now();
    if (!_isExploring || _fading || _damagePerSecond <= 0 || now < _nextDamageTime || now >= _exploreEndTime) return;
    PlayerController* player = PlayerController::I();
    if (!player || !player->collider2D || !coll->IsTouching(*player->collider2D)) return;
    _nextDamageTime = now + kTickSeconds;
    player->TakeDamage(_damagePerSecond);
}

} // namespace holdout

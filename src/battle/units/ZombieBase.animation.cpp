// Which animation a zombie plays, and which way it faces.
#include "battle/units/ZombieBase.h"

namespace holdout {
namespace {

constexpr float kWalkTimeScale = 1.2f;
constexpr float kWindUpWithoutAnimation = 0.25f;
/// Less than this to the left or right does not turn it.
constexpr float kFacingThreshold = 0.01f;

} // namespace

// Restarts the animation even if the same one is playing. The name stored here is how
// PlayAnimation recognises a repeat. Callers check targetSprite first.
SkeletonTrack& ZombieBase::StartAnimation(std::string_view name, bool loop) {
    _currentAnimationName = name;
    return targetSprite->Play(name, loop);
}

void ZombieBase::PlayAnimation(std::string_view name, bool loop, float timeScale) {
    if (!targetSprite || name.empty()) return;
    if (name != _currentAnimationName) StartAnimation(name, loop);
    // A repeated name keeps its running track but still takes the new time scale.
    if (SkeletonTrack* track = targetSprite->Current()) track->timeScale = timeScale;
}

void ZombieBase::PlayAnimationWithCallback(std::string_view name, Action onComplete) {
    if (targetSprite && !name.empty()) StartAnimation(name, false).onComplete = std::move(onComplete);
}

void ZombieBase::ResetAnimationState() {
    if (targetSprite) targetSprite->Clear();
    _currentAnimationName.clear();
}

void ZombieBase::UpdateAnimationState() {
    if (!_pathAgent || !targetSprite) return;
    const SkeletonTrack* track = targetSprite->Current();
    // A one-shot such as a hurt or an attack plays out first; a looping or finished track gives
    // way.
    if (track && !track->loop && !track->IsComplete()) return;
    if (Length(_pathAgent->Velocity()) > MOVE_THRESHOLD) {
        PlayAnimation(ANIM_MOVE, true, kWalkTimeScale);
    } else {
        targetSprite->PlayEmpty();
        // With the name forgotten, the next PlayAnimation can start the same animation again.
        _currentAnimationName.clear();
    }
}

void ZombieBase::KeepWalking() {
    if (!targetSprite) return;
    const SkeletonTrack* track = targetSprite->Current();
    // Cuts a one-shot short, which UpdateAnimationState would let finish.
    if (!track || !track->loop) StartAnimation(ANIM_MOVE, true).timeScale = kWalkTimeScale;
}

float ZombieBase::WindUp(Vec2 towards) {
    SetCanMove(false);
    Face(towards.x - Position().x);
    if (!targetSprite) return kWindUpWithoutAnimation;
    const SkeletonTrack& track = StartAnimation(ANIM_ATTACK, false);
    // Half the animation, so an attack of 0.8 seconds answers 0.4.
    return track.animation ? track.Duration() / 2 : kWindUpWithoutAnimation;
}

void ZombieBase::UpdateZombieFacing() {
    if (_pathAgent) Face(_pathAgent->Velocity().x);
}

void ZombieBase::Face(float dx) {
    if (std::abs(dx) < kFacingThreshold) return;
    // Mirrors through the sign of x alone: a scale of 1.2 and a dx of -3 give -1.2, with y
    // untouched.
    GetObject().SetLocalScale({std::copysign(currentScale, dx), GetObject().LocalScale().y});
}

} // namespace holdout

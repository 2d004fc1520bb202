/*
 * Plays one animation on a pooled skeleton: `PlayAnimation` sets `isPlaying`, and the track's
 * completion gives the object back to `_pool`. The flag is cleared by `Reset`, on spawn and on
 * despawn, so `CanPlay` refuses a second animation until then.
 */
#include "battle/effects/SkeletonEffect.h"

#include "battle/units/Pooled.h"

namespace holdout {

void SkeletonEffect::OnSpawn() {
    Reset();
    GetObject().SetActive(true);
}

void SkeletonEffect::OnDespawn() {
    Reset();
    GetObject().SetActive(false);
}

void SkeletonEffect::Reset() {
    if (spawnAnimation) spawnAnimation->Clear();
    isPlaying = false;
    currentAnimationName.clear();
    GetObject().SetLocalRotation(0);
}

void SkeletonEffect::PlayAnimation(std::string_view name) {
    if (!spawnAnimation || name.empty()) return;
    currentAnimationName = name;
    isPlaying = true;
    spawnAnimation->Clear();
    SkeletonTrack& track = spawnAnimation->Play(name);
    track.timeScale = _timeScale;
    track.onComplete = {this, [this] { GiveBack(_pool, *this); }};
}

void SkeletonEffect::PlayAnimationRandom() {
    if (CanPlay()) PlayOneOf(animationNames);
}

void SkeletonEffect::PlayOneOf(const std::vector<std::string>& names) {
    // An empty list plays nothing, as there is no name to pick.
    if (!names.empty()) PlayAnimation(Random::Pick(names));
}

} // namespace holdout

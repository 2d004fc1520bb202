#pragma once

#include <string>
#include <vector>

#include "battle/control/IPoolable.h"
#include "data/Enums.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "framework/Engine.h"

namespace holdout {

/// A pooled skeleton that plays one animation and then gives itself back.
class SkeletonEffect : public Component, public IPoolable {
public:
    Ref<SkeletonRenderer> spawnAnimation;
    std::vector<std::string> animationNames;
    std::string currentAnimationName;
    bool isPlaying = false;

    /// Replaces what is playing.
    void PlayAnimation(std::string_view name);
    /// One of `animationNames`; refused while one plays.
    void PlayAnimationRandom();
    bool IsPlaying() const { return isPlaying; }
    const std::string& GetCurrentAnimationName() const { return currentAnimationName; }

    void OnSpawn() override;
    void OnDespawn() override;

protected:
    SkeletonEffect(PoolName pool, std::vector<std::string> names, float timeScale = 1)
        : animationNames(std::move(names)), _pool(pool), _timeScale(timeScale) {}

    bool CanPlay() const { return spawnAnimation && !isPlaying; }
    void PlayOneOf(const std::vector<std::string>& names);

private:
    void Reset();

    PoolName _pool;
    float _timeScale;
};

} // namespace holdout

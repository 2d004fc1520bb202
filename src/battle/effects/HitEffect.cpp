/*
 * Plays the mark of a bullet strike, with skeleton and animation list chosen by whether a zombie
 * or a wall was hit. A missing skeleton or an effect still playing ends in a warning.
 */
#include "battle/effects/HitEffect.h"

#include "data/GameConfig.h"

namespace holdout {

void HitEffect::PlayHitEffect(HitTargetType targetType, Vec2 bulletDirection) {
    if (!CanPlay()) return Log::Warning("[HitEffect] 动画组件为空或正在播放中！");
    const bool onZombie = targetType == HitTargetType::僵尸;
    const SkeletonData* data = nullptr;
    if (const SkeletonDataConfigAsset* config = GameConfig::SkeletonDataConfig()) {
        data = onZombie ? config->zombieHitEffectSkeletonData : config->wallHitEffectSkeletonData;
    }
    if (!data) return Log::Warning("[HitEffect] 未找到命中类型的骨骼数据：{}", targetType);

    if (spawnAnimation->Data() != data) spawnAnimation->SetData(data);
    // Detached with its world placement kept, so it does not follow a parent that moves.
    GetObject().SetParent(nullptr, Object::Keep::World);
    // A zombie's splash points back at the shooter.
    GetObject().SetRotation(AngleOf(bulletDirection) + (onZombie ? 180 : 0));
    PlayOneOf(onZombie ? zombieAnimationNames : wallAnimationNames);
}

} // namespace holdout

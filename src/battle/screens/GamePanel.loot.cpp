/*
 * Takes reward objects from a pool, flies them to the bag button and gives them back. The three
 * public overloads share LaunchReward, which lists each object in _activeRewards and starts its
 * flight. The flight's completion takes the object off the list and returns it; closing the panel
 * does the same for those still in the air.
 */
#include "battle/screens/GamePanel.h"

#include "battle/control/PoolManager.h"
#include "ui/RewardItem.h"

namespace holdout {
namespace {

constexpr PoolName kPool = PoolName::僵尸奖励物品;

/// One leg of a reward's flight. The scale is a factor on its base scale, and the turn counts from its start.
struct Leg {
    float seconds, scale, degrees;
};
// With a base scale of 0.3 the reward grows to 0.36, shrinks to 0.24 and ends at 0. The legs take
// 0.85 seconds together.
constexpr Leg kHop{0.2f, 1.2f, 15}, kFlight{0.5f, 0.8f, -180}, kVanish{0.15f, 0, -360};
constexpr Vec2 kHopRise{0, 30};

} // namespace

template <class Reward>
RewardItem* GamePanel::LaunchReward(Reward reward, int amount, Vec2 startPosition) {
    Object* object = PoolManager::Exists() ? PoolManager::I()->Get(kPool) : nullptr;
    if (!object) {
        Log::Error("[GamePanel] 无法从对象池获取奖励物品预制体！");
        return nullptr;
    }
    auto* item = object->Get<RewardItem>();
    if (!item) {
        Log::Error("[GamePanel] 奖励物品预制体上未找到RewardItem组件！");
        // The object has already left the pool, so it must go back even though it is of no use
        // here.
        PoolManager::I()->Return(kPool, object);
        return nullptr;
    }
    // The parent comes first, because the scale, rotation and position set below are relative to
    // it.
    object->SetParent(&GetObject());
    object->SetLocalScale(rewardItemBaseScale);
    object->SetLocalRotation(0);
    object->SetAnchoredPosition(startPosition);
    item->Init(reward, amount);
    // Listed before the flight starts, so that closing the panel finds it. If the flight cannot
    // start, the reward stays where it is until then.
    _activeRewards.emplace_back(object);
    PlayRewardItemAnimation(object, rewardItemBaseScale);
    return item;
}

// The template's body is in this file, so other files launch rewards through these overloads.
RewardItem* GamePanel::CreateRewardItem(RewardType rewardType, int amount, Vec2 startPosition) {
    return LaunchReward(rewardType, amount, startPosition);
}

RewardItem* GamePanel::CreateRewardItem(GunName gunName, int amount, Vec2 startPosition) {
    return LaunchReward(gunName, amount, startPosition);
}

RewardItem* GamePanel::CreateRewardItem(TowerName towerName, int amount, Vec2 startPosition) {
    return LaunchReward(towerName, amount, startPosition);
}

void GamePanel::PlayRewardItemAnimation(Object* rewardObj, float baseScale) {
    if (!rewardObj || !rewardItemTargetPosition) {
        return Log::Warning("[GamePanel] 奖励物品或目标位置为空，无法播放动画！");
    }
    Object& reward = *rewardObj;
    // Converted once, at launch, into the panel's own space, in which startPosition is given too.
    // A flight does not follow a target that moves later.
    const Vec2 target = GetObject().WorldToLocal(rewardItemTargetPosition->Position());
    auto& group = reward.GetOrAdd<CanvasGroup>();
    group.alpha = 1;

    const float angle = reward.LocalRotation();
    const auto scale = [&](Leg leg) { return Tween::Scale(reward, baseScale * leg.scale, leg.seconds); };
    const auto spin = [&](Leg leg) { return Tween::Spin(reward, angle + leg.degrees, leg.seconds); };
    // Append starts a new leg and Join runs beside it: hop until 0.2 seconds, flight until 0.7,
    // vanishing until 0.85.
    Tween::Sequence()
        .Target(reward) // so the completion never outlives it
        .Append(Tween::AnchoredMove(reward, reward.AnchoredPosition() + kHopRise, kHop.seconds))
        .Join(scale(kHop))
        .Join(spin(kHop))
        .Append(Tween::AnchoredMove(reward, target, kFlight.seconds).With(Ease::InOutQuad))
        .Join(scale(kFlight).With(Ease::InOutQuad))
        .Join(spin(kFlight).With(Ease::InOutQuad))
        .Append(scale(kVanish).With(Ease::InBack))
        .Join(spin(kVanish).With(Ease::InQuad))
        .Join(Tween::Field(group, group.alpha, 0, kVanish.seconds).With(Ease::InQuad))
        .OnComplete({this, [this, &reward] {
                         std::erase(_activeRewards, &reward);
                         ReturnReward(reward);
                     }});
}

void GamePanel::ReturnReward(Object& reward) {
    // Comes first, or a running flight would go on changing an object that is back in the pool.
    Tween::Kill(reward);
    // A finished flight leaves scale and alpha at 0, so an object reused without this reset could
    // be invisible.
    reward.SetLocalScale(rewardItemBaseScale);
    reward.SetLocalRotation(0);
    reward.GetOrAdd<CanvasGroup>().alpha = 1;
    if (PoolManager* pools = PoolManager::I()) {
        pools->Return(kPool, &reward);
    } else {
        // With no pool to take it, the reward would otherwise stay on the panel.
        reward.Destroy();
    }
}

void GamePanel::ReturnAllRewards() {
    // ReturnReward does not touch the list, so it can be called inside this loop; the entries are
    // dropped together afterwards.
    for (Object* reward : _activeRewards) {
        if (reward) ReturnReward(*reward);
    }
    _activeRewards.clear();
}

} // namespace holdout

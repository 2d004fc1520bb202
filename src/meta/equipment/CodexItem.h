#pragma once

#include "data/Enums.h"
#include "engine/gui/SkeletonGraphic.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// One kind of zombie in the codex: its picture, name and habits, or a silhouette until the player has met it.
class CodexItem final : public Component {
public:
    Ref<SkeletonGraphic> zombieGraphic;
    Ref<Text> zombieNameText;
    Ref<Text> habitsText;
    Ref<Object> lockedPanel;

    void Init(ZombieName zombie);
    void UpdateUnlockState();

private:
    /// Makes the zombie fill its window, whatever its size in battle.
    void FitPicture();

    ZombieName _zombieName{};
};

} // namespace holdout

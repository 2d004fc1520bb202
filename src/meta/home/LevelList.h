#pragma once

#include "engine/gui/Image.h"
#include "engine/gui/SkeletonGraphic.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

#include <string>

namespace holdout {

/// One level's diorama on the home screen's carousel: alive when selected, faint when not, a silhouette while locked.
class LevelList final : public Component {
public:
    static constexpr float UnselectedAlphaFactor = 0.25f;

    Ref<Image> ground;
    Ref<SkeletonGraphic> levelSkeleton;
    Ref<Text> levelUnlockText;
    std::string activeAnimationName = "Move";

    void UpdateState(bool isCurrent, bool isUnlocked);
    void SetActive(bool active) { UpdateState(active, true); }

    /// "LevelNode/level01" and the rest.
    static void RegisterTemplates();

private:
    void EnsureColorInitialized();
    void ApplyLockedState();
    void ApplyUnlockedState(bool isCurrent);

    Color groundOriginalColor, skeletonOriginalColor;
    bool colorInitialized = false;
};

} // namespace holdout

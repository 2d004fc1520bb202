/*
 * Shows a level's state by tinting its ground and skeleton and by starting or stopping the
 * animation. The colours found at the first update are kept, and each tint is worked out from
 * them, so repeated updates do not darken or fade the picture further.
 */
#include "meta/home/LevelList.h"

#include "meta/home/TemplateParts.h"

namespace holdout {

void LevelList::UpdateState(bool isCurrent, bool isUnlocked) {
    EnsureColorInitialized();
    if (!ground || !levelSkeleton) return;
    SetShown(levelUnlockText, !isUnlocked);
    if (isUnlocked) {
        ApplyUnlockedState(isCurrent);
    } else {
        ApplyLockedState();
    }
}

void LevelList::EnsureColorInitialized() {
    if (std::exchange(colorInitialized, true)) return;
    if (ground) groundOriginalColor = ground->color;
    if (levelSkeleton) skeletonOriginalColor = levelSkeleton->color;
}

void LevelList::ApplyLockedState() {
    // Only the original alpha survives, so the silhouette is as transparent as the picture was.
    ground->color = kBlack.WithAlpha(groundOriginalColor.a);
    levelSkeleton->color = kBlack.WithAlpha(skeletonOriginalColor.a);
    levelSkeleton->PlayEmpty();
}

void LevelList::ApplyUnlockedState(bool isCurrent) {
    // An original alpha of 0.8 becomes 0.2 on an unselected level and stays 0.8 on the selected
    // one.
    const Color fade = kWhite.WithAlpha(isCurrent ? 1 : UnselectedAlphaFactor);
    ground->color = groundOriginalColor * fade;
    levelSkeleton->color = skeletonOriginalColor * fade;
    if (isCurrent) {
        levelSkeleton->Play(activeAnimationName, true);
    } else {
        levelSkeleton->PlayEmpty();
    }
}

} // namespace holdout

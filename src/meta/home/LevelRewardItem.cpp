/*
 * Fills one reward cell; parts that are not set are skipped.
 */
#include "meta/home/LevelRewardItem.h"

#include "meta/rewards/Grants.h"

namespace holdout {

void LevelRewardItem::Init(BonusRType rewardType, const Sprite* sprite, std::string_view text, bool ischeck) {
    if (rewardImage) {
        // Without a sprite the old picture stays but is still brought to native size. An undefined
        // reward type leaves the scale alone.
        if (sprite) rewardImage->sprite = sprite;
        rewardImage->SetNativeSize();
        if (IsDefined(rewardType)) rewardImage->GetObject().SetLocalScale(IconScaleOf(rewardType));
    }
    if (check) check->SetActive(ischeck);
    if (rewardText) rewardText->SetText(text);
}

void LevelRewardItem::Show(BonusRType rewardType, int amount, bool ischeck) {
    // A negative amount is shown as " x0".
    Init(rewardType, GetSpriteByBonus(rewardType), fmt::format(" x{}", std::max(0, amount)), ischeck);
}

} // namespace holdout

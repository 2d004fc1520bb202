/*
 * Holds the small effects that the shop's cells share: the purchase sound, the button's squeeze
 * and the switching of a part with its parent.
 */
#include "meta/shop/ShopParts.h"

#include "services/AudioManager.h"
#include "ui/Motions.h"

namespace holdout::Shop {

void PlayPurchaseSound() { AudioManager::Instance()->PlaySFX(AudioKey::商店购买音效); }

void PlayBuyAnimation(const Button* button, Vec2 rest) {
    // The last step returns to 1, so the pulse ends at `rest`.
    constexpr Motions::PulseStep kSqueeze[] = {{0.9f, 0.06f}, {1.1f, 0.1f}, {1, 0.08f}};
    if (button) Motions::PulseFrom(button->GetObject(), rest, kSqueeze);
}

void ShowWithHolder(const Component& part, bool shown) {
    part.GetObject().SetActive(shown);
    if (Object* holder = part.GetObject().Parent()) holder->SetActive(shown);
}

} // namespace holdout::Shop

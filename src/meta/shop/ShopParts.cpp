#include "meta/shop/ShopParts.h"

#include "data/GameConfig.h"
#include "services/AudioManager.h"

namespace holdout::Shop {

const UISprites& Sprites() {
    static const UISprites none;
    const SpritesConfig* config = GameConfig::SpritesConfig();
    return config ? config->uiSprites : none;
}

void PlayPurchaseSound() { AudioManager::Instance()->PlaySFX(AudioKey::商店购买音效); }

void PlayBuyAnimation(const Button* button, Vec2 rest) {
    if (!button) return;
    Object& object = button->GetObject();
    Tween::Kill(object);
    object.SetLocalScale(rest);
    Tween::Sequence()
        .Append(Tween::Scale(object, rest * 0.9f, 0.06f))
        .Append(Tween::Scale(object, rest * 1.1f, 0.1f))
        .Append(Tween::Scale(object, rest, 0.08f));
}

void ShowWithHolder(const Component& part, bool shown) {
    part.GetObject().SetActive(shown);
    if (Object* holder = part.GetObject().Parent()) holder->SetActive(shown);
}

} // namespace holdout::Shop

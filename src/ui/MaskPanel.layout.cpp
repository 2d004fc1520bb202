#include "ui/MaskPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Curtain.h"
#include "ui/kit/Kit.h"

namespace holdout {

void MaskPanel::RegisterTemplate() {
    RegisterPanel<MaskPanel>(CanvasLayer::Mask, [](Object& root, MaskPanel& panel) {
        Curtain& curtain = Kit::Node(root, "Background").Add<Curtain>();
        curtain.color = Theme::kBackdrop.WithAlpha(0.6f);
        curtain.catchesInput = true;
        panel.maskBG = curtain;

        Object& hole = Kit::Node(root, "CharacterMask", Kit::At(Anchor::Top, {0, -340}, Vec2(380)));
        panel.characterMask = hole.Add<Image>(Sprite::Get(Theme::kRing));
        panel.characterMask->color = Theme::kGold;
        curtain.hole = hole;
        panel.weaponMask = Kit::Decal(root, "WeaponMask", Kit::Sized({340, 420}), Theme::kGlow, Theme::kGold);
    });
}

} // namespace holdout

/*
 * Builds the dimming curtain and its lit window. The curtain's opening is made inside the
 * `characterMask` frame, so Highlight has only that frame to place and size when the figure
 * changes.
 */
#include "ui/MaskPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Curtain.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

/// Round the figure, on each side.
constexpr float kWindowMargin = 12;

} // namespace

void MaskPanel::Highlight(const Object* figure) {
    if (!figure || !characterMask) return;
    Object& window = characterMask->GetObject();
    window.SetPosition(figure->WorldRect().Center());
    // The margin counts twice, once for each side: a figure of 100 by 160 gets a window of 124 by
    // 184.
    window.SetSize(figure->Size() + 2 * kWindowMargin);
}

void MaskPanel::RegisterTemplate() {
    RegisterPanel<MaskPanel>(CanvasLayer::Mask, [](Object& root, MaskPanel& panel) {
        using namespace Kit;
        Curtain& curtain = Node(root, "Background").Add<Curtain>();
        curtain.color = Theme::kBackdrop.WithAlpha(0.66f);
        curtain.catchesInput = true;
        panel.maskBG = curtain;

        panel.characterMask = Decal(root, "CharacterMask", Sized(Vec2(380)), Theme::kRing, Theme::kGold);
        curtain.OpenInside(panel.characterMask->GetObject());
        // The tag is a child of the opening, so this has to follow `OpenInside`.
        Object& tag = Decal(*curtain.hole, "Tag", At(Anchor::Bottom, {0, 0}, {210, 50}), Theme::kPill).GetObject();
        Label(tag, "Text", Fill({16, 0, 16, 0}), "拖到这里装备", Theme::kLabel.Colored(Theme::kGold));
        panel.weaponMask = Decal(root, "WeaponMask", Sized({400, 500}), Theme::kGlow, Theme::kGold);
    });
}

} // namespace holdout

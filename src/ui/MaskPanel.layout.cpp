#include "ui/MaskPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Curtain.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

/// Of the oval, over the figure's rectangle.
constexpr Vec2 kOvalGrowth{1.14f, 1.08f};

} // namespace

void MaskPanel::Highlight(const Object* figure) {
    if (!figure || !characterMask) return;
    Object& oval = characterMask->GetObject();
    oval.SetPosition(figure->WorldRect().Center());
    oval.SetSize(figure->Size() * kOvalGrowth);
}

void MaskPanel::RegisterTemplate() {
    RegisterPanel<MaskPanel>(CanvasLayer::Mask, [](Object& root, MaskPanel& panel) {
        using namespace Kit;
        Curtain& curtain = Node(root, "Background").Add<Curtain>();
        curtain.color = Theme::kBackdrop.WithAlpha(0.66f);
        curtain.catchesInput = true;
        panel.maskBG = curtain;

        panel.characterMask = Decal(root, "CharacterMask", Sized(Vec2(380)), Theme::kRing, Theme::kGold);
        curtain.hole = panel.characterMask->GetObject();
        Object& tag = Decal(*curtain.hole, "Tag", At(Anchor::Bottom, {0, -26}, {250, 56}), Theme::kPill).GetObject();
        Label(tag, "Text", Fill({16, 0, 16, 0}), "拖到这里装备", Theme::kLabel.Colored(Theme::kGold));
        panel.weaponMask = Decal(root, "WeaponMask", Sized({400, 500}), Theme::kGlow, Theme::kGold);
    });
}

} // namespace holdout

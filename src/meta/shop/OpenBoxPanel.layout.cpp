/*
 * Lays out the popup as a dark backdrop, a box on its pedestal and a skip button, and registers it
 * on the layer that Show opens it on.
 */
#include "meta/shop/OpenBoxPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

void Build(Object& root, OpenBoxPanel& panel) {
    Backdrop(root).color = Color::Hex(0x0d0a1a, 0.92f);
    Picture(root, "Pedestal", At({0, -190}, {560, 176}), "ui/pedestal");
    // Kept in the panel, since PlayAnimation picks the animation for each opening.
    panel.openBoxAnim = Skeleton(root, "Box", At({0, -10}, Vec2(0)), "shop/box_normal");
    panel.openBoxAnim->GetObject().SetLocalScale(1.4f);
    Slab(root, "Skip", At({0, -400}, {220, 84}), {.tone = Tone::Indigo, .label = "跳过"},
         {&panel, &OpenBoxPanel::OnClickSkip});
}

} // namespace

void OpenBoxPanel::RegisterTemplate() { RegisterPanel<OpenBoxPanel>(CanvasLayer::Setting, Build); }

} // namespace holdout

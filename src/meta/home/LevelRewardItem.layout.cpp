/*
 * Builds the reward cell's template: a gold frame, an enlarged icon, the amount along the bottom
 * and a tick in the corner.
 */
#include "meta/home/LevelRewardItem.h"

#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

void Build(Object& root, LevelRewardItem& item) {
    root.SetSize(LevelRewardItem::kSize);
    Decal(root, "Frame", Fill(), Toned(Theme::kCell, Tone::Gold));
    Object& stage = Node(root, "Stage", At({0, 12}, Vec2(0)));
    // The enlargement sits on the parent because LevelRewardItem::Init overwrites the icon's own
    // scale; the two multiply.
    stage.SetLocalScale(1.6f);
    item.rewardImage = Picture(stage, "Icon", Sized(Vec2(0)));
    item.rewardText = Label(root, "Amount", Band(Anchor::Bottom, 25, 36, 12), "", Theme::kLabel.Size(28).Right());
    item.check = Picture(root, "Check", At(Anchor::TopRight, {-16, -16}, Vec2(60)), "icons/check").GetObject();
    // Stays hidden until Init is told to show it.
    item.check->SetActive(false);
}

} // namespace

void LevelRewardItem::RegisterTemplate() { Template::Register<LevelRewardItem>(std::string(kTemplate), Build); }

} // namespace holdout

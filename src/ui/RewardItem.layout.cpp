#include "ui/RewardItem.h"

#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

/// The icon's longer side, were it not for the limits on its zoom. Rifles lie across the corners and are longer.
constexpr float kIconSide = 92;
constexpr float kSmallestZoom = 1.45f, kLargestZoom = 2;

void Build(Object& root, RewardItem& item) {
    root.SetSize(RewardItem::kSize);
    const float side = RewardItem::kSize.x;
    item.quailtyImage =
        Decal(root, "Frame", At(Anchor::Top, {0, -side / 2}, Vec2(side)), Toned(Theme::kCell, Tone::Gold));
    Object& frame = item.quailtyImage->GetObject();
    Decal(frame, "Glow", At({0, 4}, Vec2(118)), Theme::kGlow, kWhite.WithAlpha(0.45f));

    // The cell's code sets the icon's own scale; the stage brings that up to the size of this frame.
    Object& stage = Node(frame, "Stage", At({0, 8}, Vec2(0)));
    stage.SetLocalScale(kSmallestZoom);
    item.itemIconImage = Picture(stage, "Icon", Sized(Vec2(56)));
    item.itemQuality = Skeleton(frame, "Sparkle", Fill(), Theme::kSparkle, Theme::kIdle);
    item.itemShardQuailtyImage = Picture(frame, "Shard", At(Anchor::TopLeft, {20, -20}, Vec2(44)));

    const Spot corner = Band(Anchor::Bottom, 26, 34, 11);
    item.itemNumText = Label(frame, "Fragments", corner, "", Theme::kLabel.Size(28).Right());
    item.countText = Label(frame, "Count", corner, "", Theme::kLabel.Size(28).Right());
    item.itemNameText = Label(root, "Name", Band(Anchor::Bottom, 16, 32, -4), "", Theme::kSmall.Size(24));
}

} // namespace

void RewardItem::FitIcon() {
    const Object& icon = itemIconImage->GetObject();
    const Vec2 size = icon.Size() * icon.LocalScale();
    icon.Parent()->SetLocalScale(std::clamp(kIconSide / std::max({size.x, size.y, 1.f}), kSmallestZoom, kLargestZoom));
}

void RewardItem::RegisterTemplate() { Template::Register<RewardItem>(std::string(kTemplate), Build); }

} // namespace holdout

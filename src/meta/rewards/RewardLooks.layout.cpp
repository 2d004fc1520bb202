/*
 * Builds the shared pieces of the reward layouts from the kit's basic parts. The icon and the veil
 * are returned so that the caller can change them later.
 */
#include "meta/rewards/RewardLooks.h"

namespace holdout::Kit {

Image& StagedIcon(Object& tile, Vec2 offset, float scale) {
    // The stage carries the layout's scale and the icon its own, and the two multiply: 1.5 on the
    // stage and 0.48 on the icon show as 0.72.
    Object& stage = Node(tile, "Stage", At(offset, Vec2(0)));
    stage.SetLocalScale(scale);
    return Picture(stage, "Icon", Sized(Vec2(0)));
}

Image& ClaimedVeil(Object& tile, float tickSize) {
    Image& veil = Decal(tile, "Claimed", Fill(Insets::All(2)), Theme::kFlat, Theme::kInk.WithAlpha(0.55f));
    Picture(veil.GetObject(), "Tick", At({0, 2}, Vec2(tickSize)), "icons/check");
    // The tick is a child of the veil, so it shows and hides with it.
    veil.GetObject().SetActive(false);
    return veil;
}

void Banner(Object& content, std::string_view picture, std::string_view headline, std::string_view note) {
    constexpr float kMargin = 16, kHeight = kBannerDepth - kMargin;
    // The strip is 132 high and centred 82 below the top, so it spans 16 to 148, the banner's
    // depth.
    const Spot strip = Band(Anchor::Top, -kMargin - kHeight / 2, kHeight, kMargin);
    Object& banner = Decal(content, "Banner", strip, Theme::kRow).GetObject();
    Picture(banner, "Picture", At(Anchor::Left, {76, 0}, Vec2(112)), picture);
    Label(banner, "Headline", Fill({148, 16, 16, 62}), headline, Theme::kBody.Size(40).Left());
    Label(banner, "Note", Fill({148, 74, 16, 20}), note, Theme::kNote.Size(26).Left());
}

} // namespace holdout::Kit

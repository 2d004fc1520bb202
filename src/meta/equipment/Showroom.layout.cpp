/*
 * Builds the pieces that several tabs share: the page column, a pedestal with turning rays, and
 * the character holding a gun. The pedestal's scene is rescaled after each frame's updates, so it
 * follows its stage when the screen's height changes.
 */
#include "meta/equipment/Showroom.h"

#include "ui/kit/Kit.h"

namespace holdout::Showroom {
namespace {

using namespace Kit;

constexpr float kPageWidth = 730, kHeaderHeight = 112, kNavigationHeight = 154;
/// Beyond this the pictures turn soft.
constexpr float kLargestZoom = 1.4f;
constexpr float kRaysTurnSeconds = 40;

/// Enlarges its object as far as its parent is higher than the height that it was laid out for.
class ZoomToParent final : public Component {
public:
    explicit ZoomToParent(float height) : _height(height) {}

    void OnLateUpdate() override {
        // Laid out for 500, a parent of 600 gives 1.2, one of 800 stops at 1.4, and one of 400
        // stays at 1.
        GetObject().SetLocalScale(std::clamp(GetObject().Parent()->Size().y / _height, 1.f, kLargestZoom));
    }

private:
    float _height;
};

} // namespace

Object& Page(Object& root) {
    // Measured from the vertical centre line, so the negative sides open it to 365 each way.
    const Insets insets{-kPageWidth / 2, kHeaderHeight, -kPageWidth / 2, kNavigationHeight};
    return Node(root, "Page").Stretch(Anchor::Bottom, Anchor::Top, insets);
}

Object& Pedestal(Object& page, float bottom, float height, float floorY) {
    // The scene has no size of its own; its contents are placed around its centre.
    Object& scene = Node(Node(page, "Stage", Fill({.bottom = bottom})), "Scene", Sized(Vec2(0)));
    scene.Add<ZoomToParent>(height);
    Image& rays = Picture(scene, "Rays", Sized(Vec2(height * 1.1f)), "ui/shine/rays");
    rays.color = kWhite.WithAlpha(0.5f);
    Tween::Spin(rays.GetObject(), -360, kRaysTurnSeconds).With(Ease::Linear).Loop();
    Picture(scene, "Pedestal", At({0, floorY - 18}, {420, 132}), "ui/pedestal");
    return scene;
}

PortraitParts Portrait(Object& parent, Vec2 offset, Vec2 grip) {
    Object& body = Skeleton(parent, "Body", At(offset, Vec2(0)), "character/portrait", Theme::kIdle).GetObject();
    SkeletonGraphic& gun = Skeleton(body, "Gun", At(grip, Vec2(0)), "");
    gun.GetObject().SetLocalScale(0.72f);
    // Added after the gun, so that the fingers come over the grip.
    Image& hands = Picture(body, "Hands", Sized(Vec2(0)), "character/portrait/hands");
    if (hands.sprite) hands.GetObject().SetPivot(hands.sprite->pivot);
    return {body, gun};
}

} // namespace holdout::Showroom

/*
 * Builds the boot screen's object tree in code and registers the builder as the component's
 * template. Children are added from back to front: first the street with its sky, backdrop, moon,
 * horde and survivor, then the logo, the loading text, the bar and the tip. Build stores the last
 * four in the component's public fields. The fill of the bar is looked up by the path
 * "LoadingBar/Fill" in OnCreate, so those two names must stay in step with it.
 */
#include "services/VorqLoading.h"
#include "engine/gui/Gui.h"
#include "framework/Language.h"

namespace holdout {
namespace {

constexpr Color kNight = Color::Hex(0x17122b);
constexpr Color kInk = Color::Hex(0x221a2e);
constexpr Color kTipColor = Color::Hex(0xcfc6f5);
constexpr Color kFarShade = Color::Hex(0x3a2f6e);
constexpr Color kMoonlit = Color::Hex(0xa9a6d8);

/// Someone in the street. Those on the right face left.
struct Figure {
    std::string_view skeleton;
    // From the middle of the street. The sign of x also decides which way the figure faces.
    Vec2 position;
    float scale;
    Color tint;
};

/// Back to front.
constexpr Figure kHorde[] = {
    {"zombies/riot", {-455, -122}, 0.75f, kFarShade},      {"zombies/normal", {-345, -124}, 0.8f, kFarShade},
    {"zombies/doublehead", {-250, -122}, 0.8f, kFarShade}, {"zombies/dash", {-150, -124}, 0.75f, kFarShade},
    {"zombies/normal", {150, -124}, 0.8f, kFarShade},      {"zombies/fat", {262, -120}, 0.75f, kFarShade},
    {"zombies/lab", {375, -124}, 0.8f, kFarShade},         {"zombies/guard", {470, -122}, 0.8f, kFarShade},
    {"zombies/fat", {-440, -300}, 1.1f, kMoonlit},         {"zombies/riot", {450, -296}, 1.1f, kMoonlit},
    {"zombies/normal", {-280, -330}, 1.25f, kMoonlit},     {"zombies/roadblock", {290, -326}, 1.2f, kMoonlit},
};

// The picture takes the size of its sprite, which BuildStreet reads back to place the wings.
Image& AddPicture(Object& parent, std::string name, std::string_view sprite, Vec2 position) {
    Image& image = parent.AddChild(std::move(name)).Place(Anchor::Center, position).Add<Image>(Sprite::Get(sprite));
    image.SetNativeSize();
    return image;
}

// Starts no animation: the caller does that on the graphic returned, because the horde and the
// survivor play different ones.
SkeletonGraphic& AddFigure(Object& parent, const Figure& figure) {
    Object& object = parent.AddChild("Figure").Place(Anchor::Center, figure.position);
    object.SetLocalScale(figure.scale);
    auto& graphic = object.Add<SkeletonGraphic>(SkeletonData::Find(figure.skeleton));
    graphic.color = figure.tint;
    // The survivor stands at x = 0 and so is not flipped.
    graphic.flipX = figure.position.x > 0;
    return graphic;
}

// The height counts from the middle of the parent: -478 and -595 put the two lines on either side
// of the bar at -530.
Object& AddLine(Object& parent, std::string name, std::string_view words, float y, float size, Color color) {
    Object& object = parent.AddChild(std::move(name)).Place(Anchor::Center, {0, y}, {700, 50});
    Text& text = object.Add<Text>(words, size);
    text.minSize = 20;
    text.color = color;
    text.outlineColor = kInk;
    text.outlineWidth = 4;
    object.Add<Welk::LanguageText>();
    return object;
}

// The gun and the hands are children of the figure, so they move and scale with it: the gun ends
// up at 0.95 * 0.8 = 0.76 of its native size.
void AddSurvivor(Object& street) {
    SkeletonGraphic& survivor = AddFigure(street, {"character/portrait", {0, -205}, 0.95f, kWhite});
    survivor.Play("idle", true);
    Object& gun = AddPicture(survivor.GetObject(), "Gun", "guns/ak47", {24, -62}).GetObject();
    gun.SetLocalScale(0.8f);
    gun.SetLocalRotation(4);
    // Drawn again, so that they close over the gun.
    const Image& hands = AddPicture(survivor.GetObject(), "Hands", "character/portrait/hands", {0, 0});
    // Puts the sprite's own pivot, not the middle of the picture, on the figure's origin. Without
    // a sprite there is no pivot to take.
    if (hands.sprite) hands.GetObject().SetPivot(hands.sprite->pivot);
}

void BuildStreet(Object& street) {
    // An image without a sprite, stretched over the whole street: plain colour wherever the
    // pictures leave a gap.
    street.AddChild("Night").Stretch().Add<Image>().color = kNight;
    const float width = AddPicture(street, "Backdrop", "boot/backdrop", {0, 0}).GetObject().Size().x;
    // Mirrored, the street goes on for windows wider than a tablet's.
    for (const float side : {-1.f, 1.f}) {
        // Two units short of a full width, so that the edges overlap and leave no seam: a backdrop
        // 1000 wide gets its wings at -998 and 998. The negative x scale makes like edges meet.
        AddPicture(street, "Wing", "boot/backdrop", {side * (width - 2), 0}).GetObject().SetLocalScale({-1, 1});
    }
    AddPicture(street, "Moon", "boot/moon", {225, 130});

    constexpr float kStrideLag = 0.37f; // seconds, so that no two walk in step
    float lag = 0;
    for (const Figure& zombie : kHorde) {
        SkeletonGraphic& graphic = AddFigure(street, zombie);
        graphic.timeScale = 0.6f;
        // The total is raised first and then stored as the track's time, so the figures begin at
        // 0.37, 0.74 and so on, up to 4.44 for the twelfth.
        graphic.Play("Move", true).time = lag += kStrideLag;
    }
    // Added after the horde, to stand in front of it.
    AddSurvivor(street);
}

Object& BuildBar(Object& root) {
    Object& bar = root.AddChild("LoadingBar").Place(Anchor::Center, {0, -530}, {580, 48});
    bar.Add<Image>(Sprite::Get("boot/bar_track"));
    // The inset of 8 leaves 564 by 32 of the 580 by 48 track. The fill starts empty, as uiProgress
    // does.
    bar.AddChild("Fill").Stretch(Insets::All(8)).Add<Image>(Sprite::Get("boot/bar_fill")).fillAmount = 0;
    return bar;
}

void Build(Object& root, VorqLoading& loading) {
    root.Add<Canvas>();
    BuildStreet(root.AddChild("Street").Stretch());

    loading.Logo = AddPicture(root, "Logo", "boot/logo", {0, 432}).GetObject();
    loading.Logo->Add<Welk::LanguageImage>().key = "logo";
    // Drifts from 432 up to 442 and back, 1.4 s each way, without end.
    Tween::AnchoredMoveY(*loading.Logo, 442, 1.4f).With(Ease::InOutSine).Loop(Tween::kForever, Tween::Repeat::Yoyo);

    loading.LoadingText = AddLine(root, "LoadingText", "正在加载...", -478, 32, kWhite);
    loading.LoadingBar = BuildBar(root);
    loading.Tips = AddLine(root, "Tips", "小提示：站到空地的格子上，就能建造防御塔", -595, 28, kTipColor);
}

} // namespace

void VorqLoading::RegisterTemplate() { Template::Register<VorqLoading>(std::string(kTemplate), Build); }

} // namespace holdout

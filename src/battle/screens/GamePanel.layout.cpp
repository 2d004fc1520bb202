/*
 * Builds the objects of the battle display and stores in the panel the references that its other
 * methods work with. Build makes the filter and then calls one helper each for the joystick, the
 * gauges and the buttons. RegisterTemplate passes Build on with the panel's type and canvas layer,
 * so nothing is built at registration.
 */
#include "battle/screens/GamePanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

void BuildJoystick(Object& root, GamePanel& panel) {
    // The area fills the panel except for the top 210 units; the ring is only a part of it, near
    // the bottom.
    Object& area = Node(root, "Joystick", Fill({.top = 210}));
    Object& ring = Node(area, "Ring", At(Anchor::Bottom, {0, 190}, Vec2(212)));
    Decal(ring, "Base", Fill(), "ui/joystick/base");
    auto& joystick = area.Add<Joystick>();
    joystick.ring = ring;
    joystick.handle = Decal(ring, "Handle", Sized(Vec2(98)), "ui/joystick/handle").GetObject();
    // With the handle's centre 72 out, its rim is at 72 + 49 = 121, which is 15 past the ring's
    // own rim at 106.
    joystick.range = 72;
    panel.moveJoystick = joystick;
}

void BuildGauges(Object& root, GamePanel& panel) {
    const BarParts health = Bar(root, "Health", At(Anchor::TopLeft, {170, -52}, {224, 42}), Tone::Red);
    Picture(health.object, "Icon", At(Anchor::Left, {-8, 0}, Vec2(64)), "icons/heart");
    // The wider inset on the left keeps the digits off the heart, which overlaps that end of the
    // bar.
    health.text.GetObject().Stretch({.left = 26, .right = 10});
    panel.playerHPFill = health.fill;
    panel.playerHPText = health.text;

    const BarParts magazine = Bar(root, "Magazine", At(Anchor::TopLeft, {150, -106}, {184, 36}), Tone::Gold);
    Picture(magazine.object, "Icon", At(Anchor::Left, {-8, 2}, Vec2(52)), "icons/bullet");
    panel.playerBulletFill = magazine.fill;
    panel.playerBulletText = magazine.text;

    Object& round = Decal(root, "Round", At(Anchor::Top, {0, -60}, {152, 76}), Theme::kPanel).GetObject();
    panel.roundText = Label(round, "Text", Fill({10, 0, 10, 8}), "", Theme::kHeading.Size(42));

    const IconText silver = Counter(root, "Silver", At(Anchor::TopRight, {-196, -56}, {156, 50}), "icons/silver");
    // Both names refer to one image, so a change made through either shows in the other.
    panel.silverIcon = panel.imgCoin = silver.icon;
    panel.coinText = silver.text;
}

void BuildButtons(Object& root, GamePanel& panel) {
    // Pause and bag differ only in name, height, icon and action. Their faces join
    // animationButtons, which OnCreate gives to ButtonScaleAnimator, so the button's own press
    // effect is off. The list must therefore be filled before OnCreate runs.
    const auto corner = [&](std::string name, float y, std::string_view icon, Action onClick) {
        const ButtonParts parts = IconButton(root, std::move(name), At(Anchor::TopRight, {-60, y}, Vec2(84)),
                                             {.tone = Tone::Blue, .icon = icon, .pressEffect = false}, onClick);
        panel.animationButtons.emplace_back(parts.face);
        return parts;
    };
    panel.btnPause = corner("Pause", -60, "icons/pause", {&panel, &GamePanel::OnClickPause}).button;
    // Loot flies to the bag button itself, so moving the button moves the end of the flight too.
    panel.rewardItemTargetPosition = corner("Pack", -152, "icons/bag", {&panel, &GamePanel::OnClickPack}).object;

    // The action is empty because SetListening adds the click handler on opening and removes it on
    // closing.
    const ButtonParts next = Slab(root, "NextRound", At(Anchor::Top, {0, -186}, {250, 88}),
                                  {.label = "开始迎战", .icon = "icons/next_wave", .pressEffect = false}, {});
    panel.btnNextRound = next.button;
    panel.animationButtons.emplace_back(next.face);
    panel.handImage = Picture(root, "Hand", At(Anchor::Top, {130, -270}, Vec2(130)), "icons/hand");
}

void Build(Object& root, GamePanel& panel) {
    // Starts without a picture; ShowDifficultyFilter chooses one on each opening.
    panel.filter = Decal(root, "Filter", Fill(), {});
    BuildJoystick(root, panel);
    BuildGauges(root, panel);
    BuildButtons(root, panel);
}

} // namespace

void GamePanel::RegisterTemplate() { RegisterPanel<GamePanel>(CanvasLayer::Normal, Build); }

} // namespace holdout

/*
 * Builds the home screen's objects and wires them to HomePanel. Build calls one function for each
 * area, and each stores the parts that change later in the panel's fields and binds clicks to its
 * handlers. Several of those fields are lists read by index, so the order in which markers, chests
 * and side buttons are made is part of the contract with the rest of HomePanel. Sizes and scales
 * are fixed here, while texts left empty are filled in by the panel at run time.
 */
#include "meta/home/HomePanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;
using Handler = void (HomePanel::*)();

// The rows hang at fractions of the screen's height, so that a tall screen spreads them out.
constexpr Vec2 kTitleRow{0.5f, 0.868f}, kStageRow{0.5f, 0.578f}, kProgressRow{0.5f, 0.292f}, kStartRow{0.5f, 0.2f};
constexpr float kArrowRow = 0.49f;

constexpr float kCarouselScale = 1.6f;
constexpr float kBarWidth = 520;
constexpr float kRimRounding = 1.4f;
constexpr float kSideButtonSize = 92;
constexpr std::string_view kArrow = "home/arrow_rest", kPressedArrow = "home/arrow_pressed";

// `side` is -1 for left and 1 for right, which puts the arrows at 0.08 and 0.92 of the width. It
// listens to down and up separately because the picture changes while the arrow is held, and
// `onUp` gets the event so that a cancelled press can be told from a lifted one.
Image& BuildArrow(Object& root, std::string name, float side, Callback<const PointerEvent&> onDown,
                  Callback<const PointerEvent&> onUp) {
    const Spot spot = At({0.5f + side * 0.42f, kArrowRow}, Vec2(0), {88, 120});
    Image& arrow = Picture(root, std::move(name), spot, kArrow);
    auto& trigger = arrow.GetObject().Add<EventTrigger>();
    trigger.onDown.Add(std::move(onDown));
    trigger.onUp.Add(std::move(onUp));
    return arrow;
}

void BuildCarousel(Object& root, HomePanel& panel) {
    Object& stage = Node(root, "Stage", At(kStageRow, Vec2(0), Vec2(0)));
    Decal(stage, "Glow", Sized(Vec2(760)), Theme::kGlow, Color::Hex(0xffd9a8, 0.55f));
    panel.levelListRoot = Node(stage, "Levels", Sized(Vec2(0)));
    // The scale applies to distances as well: the 325 units of levelOffsetX span 520 here.
    panel.levelListRoot->SetLocalScale(kCarouselScale);

    panel.pressButtonSprite = Sprite::Get(kPressedArrow);
    panel.releaseButtonSprite = Sprite::Get(kArrow);
    panel.leftButton = BuildArrow(root, "PreLevel", -1, {&panel, [&panel](auto&) { panel.OnPressPreLevel(); }},
                                  {&panel, &HomePanel::OnReleasePreLevel});
    // Both arrows start with the same picture; the right one is mirrored by RestArrow when the
    // panel opens.
    panel.rightButton = BuildArrow(root, "NextLevel", 1, {&panel, [&panel](auto&) { panel.OnPressNextLevel(); }},
                                   {&panel, &HomePanel::OnReleaseNextLevel});
}

void BuildTitle(Object& root, HomePanel& panel) {
    panel.currentSelectLevelText =
        Label(root, "LevelName", At(kTitleRow, Vec2(0), {490, 80}), "", Theme::kTitle.Size(62));

    Object& row = Node(root, "DifficultyRow", At(kTitleRow, {0, -80}, {176, 64}));
    // The markers fill the same row and lie on top of one another. Their order has to follow
    // Difficulty: green for Easy, purple for Normal, red for Hard.
    for (const Tone tone : {Tone::Green, Tone::Purple, Tone::Red}) {
        Image& marker = Decal(row, "Marker", Fill(), Toned(Theme::kSlab, tone));
        marker.unitsPerPixel = 0.9f;
        panel.difficultyButton.push_back(marker.GetObject());
    }
    panel.currentDifficultyText = Label(row, "DifficultyName", At({0, 3}, {140, 42}), "", Theme::kLabel.Size(32));

    // The marker counts as part of the switch beside it.
    Object& toggle = Node(row, "Difficulty", Sized({310, 80}));
    // The click area is wider than the row so as to take in the knob, which reaches 124 + 30 = 154
    // of the 155 units on its side.
    panel.currentDifficultyButton = Clickable(toggle, {&panel, &HomePanel::OnClickDifficulty});
    Image& knob = Picture(toggle, "Knob", At({124, 0}, Vec2(60)), Toned(Theme::kRound, Tone::Blue));
    Picture(knob.GetObject(), "Icon", At({0, 2}, Vec2(38)), "icons/refresh");
    // Only the knob gets the press animation, though the whole area can be clicked.
    panel.animationButtons.push_back(knob);
}

void BuildChest(Object& row, HomePanel& panel, std::string name, float progress, Handler onClick) {
    // Places the chest along the bar by its progress: 0.1 gives -198.4, 0.5 gives 0 and 1 gives
    // 248. Taking 24 off the width keeps the last chest 12 units inside the bar's end at 260.
    const Vec2 place((progress - 0.5f) * (kBarWidth - 24), 74);
    Image& glow = Picture(row, "Glow", At(place, Vec2(200)), "ui/shine/rays");
    glow.color = Theme::kGold;
    // Linear easing keeps the speed even where one turn runs into the next.
    Tween::Spin(glow.GetObject(), -360, 12).With(Ease::Linear).Loop();
    // The glow goes to the front of the row's children, ahead of the rim and the bar, which were
    // made earlier.
    glow.GetObject().SetSiblingIndex(0);
    panel.difficultyRewardGlows.push_back(glow);

    const ButtonParts chest = PictureButton(row, std::move(name), At(place, Vec2(0)), {}, {&panel, onClick});
    chest.button.disabledTint = Color::Hex(0xdcd8e8);
    Picture(chest.object, "Check", At({26, -14}, Vec2(70)), "icons/check");
    panel.difficultyRewardIcons.push_back(chest.face);
    // The mark shares the chest's x, and its text comes from the same progress, so 0.1 reads
    // "10%".
    Label(row, "Mark", At({place.x, -41}, {90, 28}), fmt::format("{:.0f}%", progress * 100), Theme::kHint.Size(23));
}

void BuildProgress(Object& root, HomePanel& panel) {
    Object& row = Node(root, "Progress", At(kProgressRow, {0, 8}, Vec2(0)));
    // The rim is 10 units larger than the bar both ways, which leaves a border of 5 on each side.
    Decal(row, "Rim", Sized({kBarWidth + 10, 50}), Theme::kFlat, Theme::kIndigo).unitsPerPixel = kRimRounding;
    const BarParts bar = Bar(row, "Bar", Sized({kBarWidth, 40}));
    panel.levelProgressFill = bar.fill;
    panel.levelProgressText = bar.text;
    // Glows and icons are appended by each call, so the calls must stay in the order of
    // PassLevelType: 10, 50, then 100 percent.
    BuildChest(row, panel, "EasyReward", 0.1f, &HomePanel::OnClickEasyReward);
    BuildChest(row, panel, "NormalReward", 0.5f, &HomePanel::OnClickNormalReward);
    BuildChest(row, panel, "HardReward", 1, &HomePanel::OnClickHardReward);
}

void BuildStart(Object& root, HomePanel& panel) {
    const ButtonParts start =
        Slab(root, "StartGame", At(kStartRow, Vec2(0), {340, 134}),
             {.label = "开始游戏", .priceIcon = "icons/energy", .price = "1"}, {&panel, &HomePanel::OnClickStartGame});
    panel.startGameButton = start.button;
    // Kept because the cost depends on the chosen difficulty.
    panel.currentSelectDifficultyCostText = start.price;

    const ButtonParts sweep = IconButton(root, "Sweep", At(kStartRow, {250, 0}, Vec2(112)),
                                         {.tone = Tone::Blue, .label = "扫荡", .icon = "icons/side/sweep"},
                                         {&panel, &HomePanel::OnClickSweep});
    panel.sweepButton = sweep.button;
    panel.sweepButtonAdIcon = Picture(sweep.object, "Ad", At(Anchor::TopRight, {-8, -8}, Vec2(50)), "icons/ad");
}

/// `corner` is the top left or the top right one.
Spot SideSpot(Vec2 corner, float row) {
    // Rows are 118 apart, which leaves 26 between buttons of 92: row 0 is at -176 and row 3 at
    // -530. The right column mirrors the left one's x.
    return At(corner, {corner == Anchor::TopLeft ? 64 : -64, -176 - row * 118}, Vec2(kSideButtonSize));
}

void BuildSideButtons(Object& root, HomePanel& panel) {
    const auto add = [&](std::string name, std::string_view label, std::string_view icon, Spot spot, Handler onClick) {
        const ButtonParts button = IconButton(root, std::move(name), spot,
                                              {.tone = Tone::Indigo, .label = label, .icon = icon}, {&panel, onClick});
        button.icon->GetObject().SetSize(Vec2(72));
        // The dot's index is the number of the call, from 0 for SevenDay to 6 for Share. A button
        // added out of turn would shift the dots after it to the wrong buttons.
        panel.tipsSkeleton.push_back(RedDot(button.object));
    };
    // In the order of HomeTipIndex.
    add("SevenDay", "七日", "icons/side/seven_day", SideSpot(Anchor::TopLeft, 0), &HomePanel::OnClickSevenDay);
    add("Supply", "后勤", "icons/side/supply", SideSpot(Anchor::TopLeft, 1), &HomePanel::OnClickSupply);
    add("SignIn", "签到", "icons/side/sign_in", SideSpot(Anchor::TopLeft, 2), &HomePanel::OnClickSignIn);
    add("Setting", "设置", "icons/side/settings", SideSpot(Anchor::TopRight, 0), &HomePanel::OnClickSetting);
    add("Task", "任务", "icons/side/task", SideSpot(Anchor::TopRight, 1), &HomePanel::OnClickTask);
    add("Codex", "图鉴", "icons/side/codex", SideSpot(Anchor::TopRight, 2), &HomePanel::OnClickCodex);
    add("Share", "分享", "icons/side/share", SideSpot(Anchor::TopRight, 3), &HomePanel::OnClickShare);
}

void BuildOnlineReward(Object& root, HomePanel& panel) {
    // The rules size the icon and hide its parent, so the whole is enlarged and the button shrunk back.
    constexpr float kZoom = 1.35f;
    // Takes the fourth place on the left, below the three side buttons there.
    Object& whole = Node(root, "Online", SideSpot(Anchor::TopLeft, 3));
    whole.SetLocalScale(kZoom);
    Object& actualSize = Node(whole, "ActualSize");
    actualSize.SetLocalScale(1 / kZoom);
    const ButtonParts button = IconButton(actualSize, "OnlineReward", Fill(), {.tone = Tone::Green, .label = "0:00"},
                                          {&panel, &HomePanel::OnClickOnlineReward});
    panel.onlineRewardRemainTimeText = button.label;
    panel.onlineRewardIcon = Picture(whole, "Reward", At({0, 9}, Vec2(0)));

    Object& count = Node(whole, "Count");
    // Cancels the zoom for the count as well, so that its text keeps its normal size.
    count.SetLocalScale(1 / kZoom);
    panel.onlineRewardText = Label(count, "Text", At({0, -13}, {70, 28}), "", Theme::kSmall.Right());
}

void BuildRewardTip(Object& root, HomePanel& panel) {
    panel.tipPanel = Node(root, "CloseTipPanel");
    // The panel around the bubble is itself the close button, so a tap beside the bubble dismisses
    // the tip.
    Clickable(*panel.tipPanel, {&panel, &HomePanel::OnClickCloseTipPanel});
    Object& bubble = Picture(*panel.tipPanel, "Bubble", At(kProgressRow, {0, 128}, Vec2(0)), "home/bubble").GetObject();
    // With its pivot at the bottom, the bubble grows upwards when resized and its lower edge stays
    // above the chests.
    bubble.SetPivot(Anchor::Bottom);
    panel.currentSelectDifficultyRewardText = Label(bubble, "Text", Fill({14, 0, 14, 20}), "", Theme::kBody);
    // Starts hidden; it is meant to appear only when a chest has something to tell.
    panel.tipPanel->SetActive(false);
}

void Build(Object& root, HomePanel& panel) {
    BuildCarousel(root, panel);
    BuildTitle(root, panel);
    BuildProgress(root, panel);
    BuildStart(root, panel);
    BuildSideButtons(root, panel);
    BuildOnlineReward(root, panel);
    // Built last, so that the tip comes after the other areas among the root's children.
    BuildRewardTip(root, panel);
}

} // namespace

void HomePanel::RegisterTemplate() { RegisterPanel<HomePanel>(CanvasLayer::Normal, Build); }

} // namespace holdout

/*
 * Builds both lessons as hidden step objects and stores them in TurorialPanel, which shows them
 * later. A typical step is a curtain, a Spotlight that tracks a target with a ring, arrow or hand
 * as its marks, and a speech; Steps puts these together and connects the clicks. The battle steps
 * each have their own curtain, while the home steps share one that sits in step_6 and is also the
 * panel's bgImage. Pictures that move go into the panel's fields, where the hint routine finds
 * them.
 */
#include "meta/tutorial/TurorialPanel.h"

#include "meta/tutorial/Spotlight.h"
#include "meta/tutorial/TutorialTargets.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

constexpr Vec2 kSpeechSize{730, 310};
constexpr float kSpeechGap = 18, kArrowSize = 96;
constexpr Insets kCardMargin = Insets::All(12), kFigureMargin = Insets::All(12);
constexpr Color kDimming = Theme::kBackdrop.WithAlpha(0.68f);
constexpr std::string_view kHand = "icons/hand";
constexpr Vec2 kFingertip{0.17f, 0.97f}; ///< as a pivot
constexpr std::string_view kTapOn = "点击屏幕继续";

struct Lines {
    std::string_view title, text, prompt;
};

/// Its object springs up whenever it appears.
class PopIn final : public Component {
public:
    void OnEnable() override {
        // A step shown again within the quarter second would otherwise have two tweens on one
        // scale. Unscaled time lets it spring up even while game time stands still.
        Tween::Kill(GetObject());
        GetObject().SetLocalScale(0.85f);
        Tween::Scale(GetObject(), 1, 0.25f).With(Ease::OutBack).Unscaled();
    }
};

/// Builds the steps from the guide's speech and the marks on what she talks about.
class Steps {
public:
    explicit Steps(TurorialPanel& panel) : _panel(panel) {}

    void BuildBattleLesson(Object& root);
    void BuildHomeLesson(Object& root);

private:
    Object& TapStep(Object& root, std::string name, void (TurorialPanel::*onClick)());
    Object& Speech(Object& step, const Lines& lines, Vec2 anchor = Anchor::Center, float y = 0);
    Spotlight& Light(Object& step, Spotlight::Target target, Curtain* curtain, Insets margin);
    void AddArrow(Spotlight& light, Vec2 side);
    Spotlight& Explain(Object& step, Spotlight::Target target, Insets margin, const Lines& lines);
    void BuildUnlockStep(Object& frame, Curtain& curtain);
    void BuildEquipStep(Object& frame);

    TurorialPanel& _panel;
};

Object& Hidden(Object& parent, std::string name) {
    Object& step = Node(parent, std::move(name));
    step.SetActive(false);
    return step;
}

Curtain& Dim(Object& step, Color color = kDimming) {
    Curtain& curtain = Node(step, "Dimming").Add<Curtain>();
    curtain.color = color;
    return curtain;
}

/// Swallows every press outside the opening's rectangle.
void FenceIn(Object& opening) {
    // The walls are children of the opening, so they move with it, and reach 4000 units outward.
    // Insets run left, top, right, bottom, and negative ones extend. Around an opening of 200 by
    // 100 the top and bottom walls are 8200 by 4000, corners included, and the side walls 4000 by
    // 100.
    constexpr float kFar = 4000;
    const auto wall = [&](Vec2 from, Vec2 to, Insets reach) {
        Node(opening, "Fence").Stretch(from, to, reach).Add<EventTrigger>();
    };
    wall(Anchor::TopLeft, Anchor::TopRight, {-kFar, -kFar, -kFar, 0});
    wall(Anchor::BottomLeft, Anchor::BottomRight, {-kFar, 0, -kFar, -kFar});
    wall(Anchor::BottomLeft, Anchor::TopLeft, {.left = -kFar});
    wall(Anchor::BottomRight, Anchor::TopRight, {.right = -kFar});
}

Image& Hand(Object& parent) {
    Image& hand = Picture(parent, "Hand", Sized(Vec2(0)), kHand);
    // With the fingertip as pivot, the hand is placed by the point it touches, and its pulse
    // leaves that point where it is.
    hand.GetObject().SetPivot(kFingertip);
    return hand;
}

/// The pad and the bonus choice cannot show together, so the lesson on pads brings its own picture.
void DrawUpgrade(Object& step) {
    Object& board = Decal(step, "Diagram", At({0, 160}, {730, 270}), Theme::kFrame).GetObject();
    board.Add<PopIn>();
    const auto scene = [&](float x, std::string_view caption) -> Object& {
        Object& well = Decal(board, "Scene", At({x, 26}, {170, 160}), Theme::kWell).GetObject();
        Label(well, "Caption", At(Anchor::Bottom, {0, -30}, {190, 40}), caption);
        return well;
    };
    Picture(scene(-236, "攒够银币"), "Silver", Sized(Vec2(104)), "icons/silver");
    Picture(scene(0, "站上升级台"), "Pad", Sized(Vec2(110)), "icons/upgrade");
    Picture(scene(236, "火力更强"), "Tower", Sized(Vec2(136)), "icons/tab/tower");
    for (const float x : {-118.f, 118.f})
        Picture(board, "Then", At({x, 26}, Vec2(40)), Theme::kPlayMark).color = Theme::kGold;
}

Object& Steps::TapStep(Object& root, std::string name, void (TurorialPanel::*onClick)()) {
    Object& step = Hidden(root, std::move(name));
    Clickable(step, {&_panel, onClick});
    return step;
}

Object& Steps::Speech(Object& step, const Lines& lines, Vec2 anchor, float y) {
    Object& speech = Node(step, "Speech", At(anchor, {0, y}, kSpeechSize));
    speech.Add<PopIn>();
    // A stand of no size holds the guide's place, because the hint loop resets the picture itself
    // to offset 0.
    Object& stand = Node(speech, "Stand", At(Anchor::BottomLeft, {112, 160}, Vec2(0)));
    Object& frame = Decal(speech, "Frame", Fill({.top = 84}), Theme::kFrame).GetObject();
    // Raised over the frame, which was made after it. The guide reaches from 13 to 307 of the
    // speech's 310 units, while the frame ends at 226, so the head rises above it.
    stand.SetAsLastSibling();
    _panel.character.emplace_back(Picture(stand, "Guide", Sized({240, 294}), "tutorial/guide"));

    Object& paper = Decal(frame, "Paper", Fill({226, 18, 18, 24}), Theme::kInset).GetObject();
    Label(paper, "Text", Fill({22, 32, 16, 40}), lines.text, Theme::kBody.Size(29).Left().Wrapped());
    Label(paper, "Prompt", Band(Anchor::Bottom, 25, 30, 20), lines.prompt, Theme::kNote.Size(22).Right());
    Ribbon(paper, "Title", At(Anchor::Top, {0, 14}, {380, 78}), lines.title, Tone::Blue);
    return speech;
}

Spotlight& Steps::Light(Object& step, Spotlight::Target target, Curtain* curtain, Insets margin) {
    Spotlight& light = Node(step, "Target", Sized(Vec2(0))).Add<Spotlight>(target);
    light.marks = Node(light.GetObject(), "Marks");
    const Spot around = Fill({-margin.left, -margin.top, -margin.right, -margin.bottom});
    light.ring = Decal(*light.marks, "Ring", around, Theme::kRing, Theme::kGold).GetObject();
    light.curtain = curtain;
    // A margin of 26 gives 26 + 18 = 44 between target and speech; AddArrow adds 96 on its side,
    // which makes 140.
    light.clearanceAbove = margin.top + kSpeechGap;
    light.clearanceBelow = margin.bottom + kSpeechGap;
    return light;
}

/// `side` is the top or the bottom.
void Steps::AddArrow(Spotlight& light, Vec2 side) {
    const bool above = side == Anchor::Top;
    // The offset and the flip are on the stand, since the hint loop sets the picture's own
    // position and scale. The flip also turns the bob downward for an arrow below. The arrow
    // covers 2 to 98 units beyond the ring and bobs 15 further, to 113, inside the 96 + 18 kept
    // free.
    Object& stand = Node(*light.ring, "Pointer", At(side, {0, above ? 50 : -50}, Vec2(0)));
    stand.SetLocalScale({1, above ? 1 : -1});
    _panel.arrow.emplace_back(Picture(stand, "Arrow", Sized(Vec2(kArrowSize)), "icons/arrow"));
    (above ? light.clearanceAbove : light.clearanceBelow) += kArrowSize;
}

Spotlight& Steps::Explain(Object& step, Spotlight::Target target, Insets margin, const Lines& lines) {
    // Dim runs before Light adds its node, so the curtain lies under the marks and the speech.
    Spotlight& light = Light(step, target, &Dim(step), margin);
    light.speech = Speech(step, lines);
    return light;
}

void Steps::BuildBattleLesson(Object& root) {
    _panel.step_1 = TapStep(root, "Step1", &TurorialPanel::OnClickStep1);
    Spotlight& stick = Explain(
        *_panel.step_1, TutorialTargets::Stick, Insets::All(26),
        {"移动与射击", "幸存者，可算联系上你了！\n拖动摇杆或按 WASD 移动，\n枪会自动瞄准开火，专心走位就好。", kTapOn});
    AddArrow(stick, Anchor::Top);

    _panel.step_2 = TapStep(root, "Step2", &TurorialPanel::OnClickStep2);
    Spotlight& cell =
        Explain(*_panel.step_2, TutorialTargets::BuildCell, Insets::All(20),
                {"建造防御塔", "一个人可守不住整条街。\n走到建造格上站一会儿，\n就能花银币造出一座防御塔！", kTapOn});
    AddArrow(cell, Anchor::Top);

    _panel.step_3 = TapStep(root, "Step3", &TurorialPanel::OnClickStep3);
    Spotlight& button =
        Explain(*_panel.step_3, TutorialTargets::NextRoundButton, Insets::All(22),
                {"迎战尸潮",
                 "塔造好后，点这个按钮开战。\n就算不点，僵尸一分钟后也会来。\n开打后就不能建造了，先布好防！", kTapOn});
    AddArrow(button, Anchor::Bottom);
    stick.alsoInView = cell.alsoInView = button.alsoInView = TutorialTargets::Survivor;

    _panel.step_4 = TapStep(root, "Step4", &TurorialPanel::OnClickStep4);
    Explain(*_panel.step_4, TutorialTargets::BonusCards, {24, 24, 24, 112},
            {"强化三选一", "漂亮，守住了！\n每打退一波，都能挑一张强化卡，\n效果会保留到这场战斗结束。", kTapOn});

    _panel.step_5 = TapStep(root, "Step5", &TurorialPanel::OnClickStep5);
    Dim(*_panel.step_5, kDimming.WithAlpha(0.9f));
    DrawUpgrade(*_panel.step_5);
    // With no Spotlight in this step the speech is placed by hand: it spans -305 to 5, below the
    // diagram's 25 to 295.
    Speech(*_panel.step_5,
           {"升级防御塔", "选好卡，去看看你的防御塔吧。\n站上它旁边的升级台就能升级。\n这条街就交给你啦！", kTapOn},
           Anchor::Center, -150);
}

void Steps::BuildUnlockStep(Object& frame, Curtain& curtain) {
    Object& step = Hidden(frame, "Unlock");
    _panel.step_6_2 = step;
    Spotlight& light = Light(step, TutorialTargets::GunCard, &curtain, kCardMargin);
    // This step has no click of its own: it ends with the unlocking, so the card is the one place
    // left to press.
    FenceIn(light.GetObject());
    light.speech = Speech(
        step, {"解锁新枪", "碎片已经够解锁 MAC10！\n这把冲锋枪射速飞快，\n对付成群的僵尸最合适。", "点击亮起的卡片"});
    // Under the marks, so the hand stays hidden until the card is found.
    _panel.hand = Hand(Node(*light.marks, "Pointer", At({22, -16}, Vec2(0))));
}

void Steps::BuildEquipStep(Object& frame) {
    Object& step = Hidden(frame, "Equip");
    _panel.step_6_3 = step;
    // Neither light gets a curtain, because StartStep6_3 makes the shared one transparent.
    _panel.position1 = Light(step, TutorialTargets::GunCard, nullptr, kCardMargin).GetObject();
    _panel.position2 = Light(step, TutorialTargets::Character, nullptr, kFigureMargin).GetObject();
    // The press starts on the card, so this is the opening; the character is just where the drag
    // ends.
    FenceIn(*_panel.position1);
    // No Spotlight moves this speech; at 310 / 2 - 4 = 151 its lower edge lies 4 units under its
    // parent's.
    Speech(step, {"装备枪械", "解锁成功！\n按住这张卡片，\n把它拖到角色身上就能换枪。", "拖动卡片到角色身上"},
           Anchor::Bottom, kSpeechSize.y / 2 - 4);
    _panel.equipmentHand = Hand(step);
}

void Steps::BuildHomeLesson(Object& root) {
    Object& frame = Hidden(root, "Step6");
    _panel.step_6 = frame;
    Curtain& curtain = Dim(frame);
    _panel.bgImage = curtain;

    Object& tab = Hidden(frame, "OpenGuns");
    _panel.step_6_1 = tab;
    tab.Add<EventTrigger>();
    Spotlight& light = Light(tab, TutorialTargets::GunTab, &curtain, {32, 20, 32, 48});
    // Reaches 30 units beyond the target and takes the press in its place, so OnClickGunIcon has
    // to open the gun screen itself.
    Clickable(Node(light.GetObject(), "GunIcon", Fill(Insets::All(-30))), {&_panel, &TurorialPanel::OnClickGunIcon});
    AddArrow(light, Anchor::Top);
    light.speech =
        Speech(tab, {"欢迎回到基地", "首战辛苦了！\n后勤给你留了一份见面礼，\n快到枪械库看看吧。", "点击下方的“枪械”"});

    BuildUnlockStep(frame, curtain);
    BuildEquipStep(frame);

    _panel.step_7 = TapStep(root, "Step7", &TurorialPanel::OnClickStep7);
    // Uses the curtain inside step_6, so step_6 must stay shown during step 7.
    Light(*_panel.step_7, TutorialTargets::Character, &curtain, kFigureMargin).speech = Speech(
        *_panel.step_7,
        {"整装待发", "真精神！多收集碎片还能升级枪械。\n准备好了就回到“战斗”，\n把我们的街区一条条夺回来！", kTapOn});
}

} // namespace

void TurorialPanel::RegisterTemplate() {
    RegisterPanel<TurorialPanel>(CanvasLayer::Mask, [](Object& root, TurorialPanel& panel) {
        Steps steps(panel);
        steps.BuildBattleLesson(root);
        steps.BuildHomeLesson(root);
    });
}

} // namespace holdout

/*
 * Builds the victory and the defeat screen on one shared frame and registers both as panel
 * templates. BuildResult lays out the backdrop, the banner and the loot plate, and hands the
 * banner's skeleton and the grid's object to the panel. AddDouble and AddConfirm then add buttons
 * bound to the panel's click handlers. Defeat gets a shorter plate, which leaves room for a second
 * row of buttons.
 */
#include "battle/screens/LevelCompletePanel.h"
#include "battle/screens/LevelFailedPanel.h"
#include "battle/screens/Shelf.h"
#include "ui/RewardItem.h"
#include "ui/UIPanelAssets.h"

namespace holdout {
namespace {

using namespace Kit;

constexpr Vec2 kButtonSize{300, 100};
constexpr float kLootTop = 165;

Button& AddButton(ResultPanel& panel, std::string name, Vec2 position, SlabLook look, Action onClick) {
    // The face goes into animationButtons, which ResultPanel::OnCreate hands to
    // ButtonScaleAnimator, so the slab's own press effect stays off.
    look.pressEffect = false;
    const ButtonParts parts = Slab(panel.GetObject(), std::move(name), At(position, kButtonSize), look, onClick);
    panel.animationButtons.emplace_back(parts.face);
    return parts.button;
}

void BuildResult(Object& root, ResultPanel& panel, std::string_view banner, Tone ribbon, float lootHeight) {
    Backdrop(root);
    panel.shieldSkeleton = Skeleton(root, "Banner", At({0, 410}, {640, 420}), banner);

    // The plate is placed by its centre, so half its height comes off to keep the top edge at 165
    // on both screens: a height of 644 gives a centre of -157, and 510 gives -90.
    Object& loot =
        Plate(root, "Loot", At({0, kLootTop - lootHeight / 2}, {670, lootHeight}), Theme::kFrame).GetObject();
    Object& well = Decal(loot, "Well", Fill({22, 50, 22, 34}), Theme::kWell).GetObject();
    GridLayout& grid =
        Shelf::Build(well, Insets::All(4), {4, RewardItem::kSize, {16, 4}, "没有获得战利品", "icons/bag"});
    grid.alignShortRow = true;
    panel.rewardListContainer = grid.GetObject();
    Ribbon(loot, "Ribbon", At(Anchor::Top, {0, 0}, {380, 80}), "战利品", ribbon);
}

void AddDouble(ResultPanel& panel, Vec2 position) {
    panel.doubleRewardButton =
        AddButton(panel, "DoubleReward", position, {.tone = Tone::Blue, .label = "双倍奖励", .icon = "icons/ad"},
                  {&panel, &ResultPanel::OnClickDoubleReward});
}

void AddConfirm(ResultPanel& panel, Vec2 position) {
    AddButton(panel, "Confirm", position, {.label = "确定"}, {&panel, &ResultPanel::OnClickConfirm});
}

void BuildVictory(Object& root, LevelCompletePanel& panel) {
    BuildResult(root, panel, "ui/victory", Tone::Gold, 644);
    AddDouble(panel, {-170, -556});
    AddConfirm(panel, {170, -556});
}

void BuildDefeat(Object& root, LevelFailedPanel& panel) {
    BuildResult(root, panel, "ui/defeat", Tone::Purple, 510);
    AddDouble(panel, {-170, -426});
    panel.reviveButton =
        AddButton(panel, "Revive", {170, -426}, {.tone = Tone::Blue, .label = "复活", .icon = "icons/ad"},
                  {&panel, &LevelFailedPanel::OnClickRevive});
    // Double and Revive fill the row at -426, so this one goes 130 lower, which leaves a gap of 30
    // between buttons 100 high.
    AddConfirm(panel, {0, -556});
}

} // namespace

void LevelCompletePanel::RegisterTemplate() { RegisterPanel<LevelCompletePanel>(CanvasLayer::Normal, BuildVictory); }
void LevelFailedPanel::RegisterTemplate() { RegisterPanel<LevelFailedPanel>(CanvasLayer::Normal, BuildDefeat); }

} // namespace holdout

/*
 * Builds the object tree of a tower cell in code and registers it as a template. The root carries
 * the trigger area and two child nodes: the build view, with frame, icon, price and progress bar,
 * and the upgrade view, with one wide and one tall pad. Small helpers add pictures, bars and texts
 * at positions given in picture pixels, and the references they return are wired into the fields
 * that TowerCell works with at run time.
 */
#include "battle/map/TowerCell.h"

#include "battle/control/Url.h"
#include "battle/units/Collision.h"
#include "engine/gui/Canvas.h"
#include "ui/kit/Theme.h"

namespace holdout {
namespace {

// A cell is one unit square in its own frame. Its face is laid out in pixels of its pictures, 200 to that unit.
constexpr float kPixel = 1.f / 200;
// A sprite of 100 pixels per unit shows 200 pixels to a cell at this scale, which matches kPixel.
constexpr float kPictureScale = 0.5f;

/// Bottom first, under the towers.
enum Order { kFrameOrder = -40, kBarOrder, kIconOrder, kTextOrder };

SpriteRenderer& AddPicture(Object& parent, std::string name, const Sprite* sprite, Vec2 pixels, float scale,
                           Order order = kIconOrder) {
    Object& object = parent.AddChild(std::move(name));
    // Positions are pixels from the parent's middle: {0, 6} lies 6 / 200 = 0.03 units above it.
    object.SetLocalPosition(pixels * kPixel);
    object.SetLocalScale(scale * kPictureScale);
    auto& renderer = object.Add<SpriteRenderer>(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

/// An empty bar that grows out of the middle of one edge of a plate of that size.
SpriteRenderer& AddBar(Object& parent, Vec2 plate, Vec2 edge) {
    constexpr float kInsideFrame = 0.94f;
    // From the plate's middle to the chosen edge, drawn in a little to stay within the frame. For
    // the 1 by 1 build plate and its bottom edge that is 0.47 units down.
    const Vec2 start = (edge - Anchor::Center) * plate * kInsideFrame;
    // AddPicture multiplies by kPixel and kPictureScale, so both are divided out here: the start
    // stays in units and the final scale is 0.94.
    SpriteRenderer& bar = AddPicture(parent, "Progress", Sprite::Get("cells/progress"), start / kPixel,
                                     kInsideFrame / kPictureScale, kBarOrder);
    // With the pivot on the starting edge, a growing size extends the bar inwards only. It begins
    // at size 0, and TowerCell::UpdateProgress sets the build bar's height between 0 and 1.
    bar.GetObject().SetPivot(edge);
    bar.mode = SpriteRenderer::Mode::Sliced;
    bar.size = Vec2(0);
    return bar;
}

Object& AddLabels(Object& parent) {
    Object& labels = parent.AddChild("Labels");
    // The scale goes on the parent of the texts, so that their positions and font sizes can be
    // given in picture pixels directly.
    labels.SetLocalScale(kPixel);
    auto& canvas = labels.Add<Canvas>(Canvas::Space::World);
    canvas.sortingLayer = SortingLayer::Default;
    canvas.sortingOrder = kTextOrder;
    return labels;
}

Text& AddText(Object& labels, std::string name, std::string_view text, Vec2 pixels, float size, Color color = kWhite) {
    Object& object = labels.AddChild(std::move(name));
    object.SetLocalPosition(pixels);
    Text& label = object.Add<Text>(text, size);
    label.color = color;
    label.outlineColor = Theme::kInk;
    // Grows with the font size, so that large and small texts have outlines of the same
    // proportion.
    label.outlineWidth = size * Theme::kSmall.outline;
    return label;
}

Text& AddPrice(Object& parent, Object& labels, Vec2 coin, Vec2 number) {
    AddPicture(parent, "Silver", Sprite::Get("icons/silver"), coin, 0.38f);
    // Left empty because the price comes with the cell's data; TowerCell::Init writes the build
    // price.
    return AddText(labels, "Price", "", number, 44);
}

/// Where the pieces of a pad go.
struct PadLayout {
    const char *name, *frame;
    TowerCellUpgradeType side;
    Vec2 size, barEdge;
    Vec2 arrow, caption, coin, number;
};
// Becomes _upgradeCellV, which serves both above and below. Top is only its starting side, and
// PlacePad moves it to the place that the data asks for. Its bar starts at the left, along the
// pad's longer side.
constexpr PadLayout kWidePad{"UpgradeCellV", "cells/pad_h", TowerCellUpgradeType::Top,
                             {1, 0.5f},      Anchor::Left,  {-54, 0},
                             {26, 22},       {-4, -18},     {48, -18}};
// Becomes _upgradeCellH, for the left and the right. The bar rises from the bottom, and coin and
// number stand one above the other because the pad is only half a unit wide.
constexpr PadLayout kTallPad{"UpgradeCellH", "cells/pad_v",  TowerCellUpgradeType::Left,
                             {0.5f, 1},      Anchor::Bottom, {0, 62},
                             {0, 18},        {0, -22},       {0, -64}};

TowerUpgradeCell& AddPad(Object& parent, const PadLayout& layout) {
    Object& object = parent.AddChild(layout.name);
    auto& pad = object.Add<TowerUpgradeCell>();
    // Smaller than the picture by 0.075 on each side: the wide pad senses 0.85 by 0.35. Placed
    // 0.75 from the middle, it begins at 0.575, clear of the cell's own area, which ends at 0.4.
    Collision::As(Collision::kPlayerSensor, object.Add<BoxCollider>(layout.size - 0.15f));
    AddPicture(object, "Frame", Sprite::Get(layout.frame), Vec2(0), 1, kFrameOrder);
    AddPicture(object, "Arrow", Sprite::Get("cells/upgrade"), layout.arrow, 0.85f);
    Object& labels = AddLabels(object);
    AddText(labels, "Caption", "升级", layout.caption, 33, Theme::kGold);

    pad._upgradeType = layout.side;
    pad._srProgress = AddBar(object, layout.size, layout.barEdge);
    pad._txtCost = AddPrice(object, labels, layout.coin, layout.number);
    return pad;
}

void BuildTowerCell(Object& root, TowerCell& cell) {
    // On the root, beside the TowerCell, and not on a view node, so that switching views leaves
    // the trigger area in place.
    Collision::As(Collision::kPlayerSensor, root.Add<BoxCollider>(Vec2(0.8f)));

    Object& build = root.AddChild("BuildNode");
    AddPicture(build, "Frame", Sprite::Get("cells/frame"), Vec2(0), 1, kFrameOrder);
    Object& labels = AddLabels(build);
    AddText(labels, "Caption", "建造", {0, 70}, 33, Theme::kGold);
    cell._goBuildNode = build;
    cell._srProgress = AddBar(build, Vec2(1), Anchor::Bottom);
    // Has no picture yet. Its scale of 0.95 * 0.5 = 0.475 is what TowerCell::OnCreate keeps as the
    // base, so FitIcon makes the icon's longer side 0.475 of a cell.
    cell._srIcon = AddPicture(build, "Icon", nullptr, {0, 6}, 0.95f);
    cell._txtMoney = AddPrice(build, labels, {-28, -62}, {24, -62});

    Object& upgrade = root.AddChild("UpgradeNode");
    // Starts hidden, in agreement with the build view that Init selects; the pads below it stay
    // inactive in the hierarchy until the tower stands.
    upgrade.SetActive(false);
    cell._goUpgradeNode = upgrade;
    cell._upgradeCellV = AddPad(upgrade, kWidePad);
    cell._upgradeCellH = AddPad(upgrade, kTallPad);
    // The same text objects that the pads hold, so a price set through a pad shows here too.
    cell._txtCostV = cell._upgradeCellV->_txtCost;
    cell._txtCostH = cell._upgradeCellH->_txtCost;
}

} // namespace

void RegisterTowerCellTemplate() { Template::Register<TowerCell>(Url::TOWER_CELL_PREFAB, BuildTowerCell); }

} // namespace holdout

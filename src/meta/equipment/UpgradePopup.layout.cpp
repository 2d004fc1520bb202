/*
 * Builds the object tree of the upgrade popup and registers it as the template for guns and for
 * towers. BuildLayout stacks the showcase, the fragment line and one row per attribute from the
 * top down, and puts price and button in the footer. The helpers store the widgets they create in
 * the popup's references, which the filling code writes to later. Attribute rows are appended in
 * the order given, so that order must match the row indexes used for filling.
 */
#include "meta/equipment/UpgradePopup.h"

#include "meta/equipment/GunInfoPanel.h"
#include "meta/equipment/TowerInfoPanel.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

constexpr float kFrameWidth = 660, kFrameRim = 104, kFooterHeight = 120;
constexpr float kInnerWidth = 580, kMargin = 16;
constexpr float kShowcaseHeight = 316, kFragmentsHeight = 68;
constexpr float kRowHeight = 52, kRowPitch = 56;

/// A full-width block whose top edge is `depth` below the inset's.
constexpr Spot Block(float depth, float height) {
    // The spot is placed by its centre and y grows upwards: depth 16 and height 316 give a centre
    // at -174.
    return At(Anchor::Top, {0, -depth - height / 2}, {kInnerWidth, height});
}

void BuildShowcase(Object& content, UpgradePopup& popup, float pictureZoom) {
    Object& showcase = Decal(content, "Showcase", Block(kMargin, kShowcaseHeight), Theme::kPanel).GetObject();
    Decal(showcase, "Glow", Sized({520, 290}), Theme::kGlow, Theme::kCream.WithAlpha(0.5f));
    // A sizeless node that only carries the zoom. It multiplies the scale that
    // AdjustWeaponDisplayLayout gives the picture itself: 0.67 times 1.5 is about 1 for guns, 0.67
    // times 1.42 about 0.95 for towers.
    Object& stage = Node(showcase, "Stage", Sized(Vec2(0)));
    stage.SetLocalScale(pictureZoom);
    // The size is provisional; AdjustWeaponDisplayLayout sets the real one once there is a sprite.
    popup.weaponDisplay = Picture(stage, "Picture", Sized(Vec2(1)));
    popup.weaponDisplay->material.shader = Shader::Outline;
    popup.weaponName = Label(showcase, "Name", At(Anchor::Top, {0, -44}, {380, 54}), "", Theme::kTitle.Size(42));
    popup.weaponTypeBg = Picture(showcase, "TypeBadge", At(Anchor::TopLeft, {56, -54}, Vec2(80)));
    popup.weaponTypeIcon = Picture(popup.weaponTypeBg->GetObject(), "Type", At({0, 2}, Vec2(54)));

    Object& levels = Decal(showcase, "Levels", At(Anchor::Bottom, {0, 42}, {320, 50}), Theme::kPill).GetObject();
    popup.weaponLevel = Label(levels, "Level", At({-84, 0}, {120, 42}), "");
    Picture(levels, "Arrow", Sized(Vec2(30)), Theme::kPlayMark).color = Theme::kGold;
    popup.weaponNextLevel =
        Label(levels, "NextLevel", At({84, 0}, {120, 42}), "", Theme::kLabel.Colored(Theme::kGreen));
}

void BuildFragments(Object& content, UpgradePopup& popup) {
    // Starts at 16 + 316 = 332, directly below the showcase.
    Object& line = Node(content, "FragmentLine", Block(kMargin + kShowcaseHeight, kFragmentsHeight));
    Picture(line, "Icon", At(Anchor::Left, {36, 0}, Vec2(46)), "icons/shard_gold");
    Label(line, "Caption", At(Anchor::Left, {108, 0}, {80, 40}), "碎片", Theme::kBody.Left());
    const BarParts bar = Bar(line, "Fragments", At(Anchor::Right, {-220, 0}, {440, 42}));
    popup.fillBg = bar.track;
    popup.fill = bar.fill;
    popup.weaponRequiredFragmentText = bar.text;
}

void BuildAttribute(Object& row, UpgradePopup& popup, std::string_view icon, std::string_view label) {
    Picture(row, "Icon", At(Anchor::Left, {36, 0}, Vec2(42)), icon);
    Label(row, "Caption", At(Anchor::Left, {138, 0}, {140, 40}), label, Theme::kBody.Left());
    // Value and Gain must both be children of the row with the same anchor, because the upgrade
    // animation moves Gain to Value's anchored position. Each text also needs its box as direct
    // parent, since the popup finds the boxes through the texts.
    Object& value = Node(row, "Value", At({24, 0}, {200, 40}));
    popup.currentAttrTexts.emplace_back(Label(value, "Text", Fill(), "", Theme::kBody.Size(32)));
    Object& gain = Decal(row, "Gain", At({210, 0}, {136, 40}), "ui/gain_better").GetObject();
    Picture(gain, "Arrow", At(Anchor::Left, {6, 2}, Vec2(40)), "icons/upgrade");
    popup.nextAttrTexts.emplace_back(Label(gain, "Text", Fill({26, 0, 8, 3}), "", Theme::kLabel.Size(27)));
}

void BuildPurchase(Object& footer, UpgradePopup& popup) {
    Object& line = Row(footer, "Purchase", Fill(), 28).GetObject();
    popup.costCoinText = Counter(line, "Price", Sized({220, 60}), "icons/coin").text;
    const SlabLook look{.label = "升级", .icon = "icons/upgrade"};
    const Action upgrade{&popup, &UpgradePopup::OnClickUpgrade};
    // Joins the close button in the list that OnCreate hands to the scale animator.
    popup.animationButtons.emplace_back(Slab(line, "Upgrade", Sized({280, 92}), look, upgrade).face);
}

} // namespace

void UpgradePopup::BuildLayout(Object& root, std::string_view title, std::span<const Attribute> attributes,
                               float pictureZoom) {
    // The first attribute row begins at 16 + 316 + 68 = 400. With five attributes the inset is 400
    // + 5 * 56 + 16 = 696 high, and the frame 696 + 104 + 120 = 920.
    float depth = kMargin + kShowcaseHeight + kFragmentsHeight;
    const float insetHeight = depth + kRowPitch * static_cast<float>(attributes.size()) + kMargin;
    const Vec2 size(kFrameWidth, insetHeight + kFrameRim + kFooterHeight);
    const PopupParts frame =
        Popup(root, {.title = title, .size = size, .footer = kFooterHeight}, {this, &UpgradePopup::OnClickClose});
    animationButtons.emplace_back(frame.close);

    BuildShowcase(frame.content, *this, pictureZoom);
    BuildFragments(frame.content, *this);
    for (const auto& [icon, label] : attributes) {
        // Rows are 52 high at a pitch of 56, which leaves a gap of 4 between them.
        Object& row = Decal(frame.content, "Row", Block(depth, kRowHeight), Theme::kRow).GetObject();
        BuildAttribute(row, *this, icon, label);
        depth += kRowPitch;
    }
    BuildPurchase(frame.footer, *this);
}

void GunInfoPanel::RegisterTemplate() {
    // Stops the build when the attribute list and the row enum differ in length, as texts are
    // addressed by row number.
    static_assert(std::size(Showroom::kGunAttributes) == RowCount);
    RegisterPanel<GunInfoPanel>(CanvasLayer::Popup, [](Object& root, GunInfoPanel& panel) {
        panel.BuildLayout(root, "枪械升级", Showroom::kGunAttributes, 1.5f);
    });
}

void TowerInfoPanel::RegisterTemplate() {
    // The order follows the Row enum: type, damage, fire rate, range, health. Static storage lets
    // the lambda use the array without a capture, whenever it runs. Too many entries fail to
    // compile, but a missing one would leave a blank row.
    static constexpr Attribute kAttributes[RowCount]{{"icons/stat/type", "类型"},
                                                     {"icons/bonus/damage", "伤害"},
                                                     {"icons/bonus/fire_rate", "攻速"},
                                                     {"icons/bonus/range", "射程"},
                                                     {"icons/bonus/health", "生命"}};
    RegisterPanel<TowerInfoPanel>(CanvasLayer::Popup, [](Object& root, TowerInfoPanel& panel) {
        panel.BuildLayout(root, "防御塔升级", kAttributes, 1.42f);
    });
}

} // namespace holdout

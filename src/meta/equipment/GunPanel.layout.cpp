/*
 * Builds the gun tab from code and hands the panel references to the parts that it later fills or
 * moves. The page is split into a showcase, with the figure and the comparison, and a lower part
 * with the ring and the rack. The builders append to the panel's lists, whose order is the index
 * used elsewhere: value rows from top to bottom, ring labels by type. Texts that depend on the
 * guns start empty.
 */
#include "meta/equipment/GunPanel.h"

#include "meta/equipment/Showroom.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

/// The showcase lies above this fraction of the height, less `kSplitOffset`; the ring and the rack below it.
constexpr float kSplit = 0.3f, kSplitOffset = 268;
constexpr float kRingHeight = 108;
constexpr float kFigureWidth = 274;
constexpr int kRackColumns = 4;
// Two rows of four columns give eight places: six slots, and two for the hint.
constexpr int kRackSlots = 6; ///< the most guns of one type; the hint takes the last two places
constexpr Color kSheet = Color::Hex(0x1e1838);

// The comparison's columns, from its left edge.
constexpr float kStatX = 16, kEquippedX = 166, kDifferenceX = 270, kSelectedX = 376;
constexpr float kValueWidth = 112, kHeadHeight = 74;

// A row takes its icon and caption from `kGunAttributes` by index, so both must have the same
// length.
static_assert(std::size(Showroom::kGunAttributes) == GunPanel::kValueRows);

void BuildFigure(Object& showcase, GunPanel& panel) {
    // Both anchors lie on the left edge, so the negative right inset alone gives the width of 274.
    // The comparison starts at the same distance and gets the other 456 of the page's 730.
    Object& side = Node(showcase, "Figure").Stretch(Anchor::BottomLeft, Anchor::TopLeft, {.right = -kFigureWidth});
    Object& alcove = Decal(side, "Alcove", Fill({.right = 8, .bottom = 40}), Theme::kWell).GetObject();
    Object& backLight = Node(alcove, "BackLight", Fill(Insets::All(4)));
    // The rays are 820 across, while the alcove is only 274 - 8 = 266 wide; the clip cuts them off
    // inside its border.
    backLight.Add<RectClip>();
    Decal(backLight, "Rays", At({0, 30}, Vec2(820)), "ui/shine/rays", Theme::kGold.WithAlpha(0.42f));

    Object& character = Node(alcove, "Character", At({0, 22}, {246, 356}));
    panel.character = character;
    const Showroom::PortraitParts portrait = Showroom::Portrait(character, {-4, 0}, {-36, -64});
    portrait.body.SetLocalScale(0.78f);
    panel.equippedGunAnimation = portrait.gun;

    const Spot below = At(Anchor::Bottom, {-4, 39}, {236, 78});
    const SlabLook look{.label = "升级", .icon = "icons/upgrade"};
    const ButtonParts upgrade = Slab(side, "UpgradeGun", below, look, {&panel, &GunPanel::OnClickUpgradeGun});
    panel.animationButtons.emplace_back(upgrade.face);
}

Text& BuildColumnHead(Object& head, std::string name, float x, std::string_view caption, Color color) {
    // `name` is still needed for the caption here, so it is moved only into the second label.
    Label(head, name + "Caption", At(Anchor::Left, {x, 16}, {kValueWidth, 26}), caption,
          Theme::kSmall.Size(20).Colored(color));
    return Label(head, std::move(name), At(Anchor::Left, {x, -14}, {kValueWidth + 8, 34}), "", Theme::kLabel.Size(27));
}

void BuildStatRow(Object& rows, std::size_t index, GunPanel& panel) {
    // Heights are fractions counted from the bottom, so the index is turned round: row 0 spans
    // 0.875 to 1 and row 7 spans 0 to 0.125.
    const auto top = [](std::size_t row) { return 1 - static_cast<float>(row) / GunPanel::kValueRows; };
    Object& row = Node(rows, "Row").Stretch({0, top(index + 1)}, {1, top(index)});
    if (index % 2 == 0) Decal(row, "Stripe", Fill(), Theme::kFlat, kWhite.WithAlpha(0.05f));
    const auto cell = [](float x, Vec2 size) { return At(Anchor::Left, {x, 0}, size); };
    const TextStyle value = Theme::kLabel.Size(28);
    Picture(row, "Icon", cell(kStatX + 10, Vec2(36)), Showroom::kGunAttributes[index].icon);
    Label(row, "Stat", cell(kStatX + 58, {54, 34}), Showroom::kGunAttributes[index].label, Theme::kHint.Size(24));
    panel.equipmentGunInfo.emplace_back(Label(row, "Equipped", cell(kEquippedX, {kValueWidth, 34}), "", value));
    panel.selectWeaponInfo.emplace_back(Label(row, "Selected", cell(kSelectedX, {kValueWidth, 34}), "", value));
    // The gun type has no difference. From here on the difference lists run one behind the value
    // lists: the damage is entry 1 there and entry 0 here.
    if (index == 0) return;
    Image& border = Decal(row, "Difference", cell(kDifferenceX, {100, 36}), "ui/gain_equal");
    panel.attrUpWeaponBorder.emplace_back(border);
    panel.attrUpWeaponInfo.emplace_back(Label(border.GetObject(), "Value", Fill({6, 0, 6, 0}), "", Theme::kSmall));
}

void BuildComparison(Object& showcase, GunPanel& panel) {
    Object& table = Decal(showcase, "Comparison", Fill({.left = kFigureWidth}), Theme::kPanel).GetObject();
    // The side inset of 9 is the same as that of the rows below, so one x means the same column in
    // the head and in the rows.
    Object& head = Node(table, "Head", Band(Anchor::Top, -kHeadHeight / 2 - 8, kHeadHeight, 9));
    Label(head, "Title", At(Anchor::Left, {kStatX + 38, 0}, {90, 44}), "属性", Theme::kHeading.Size(32));
    panel.equipmentGunName = BuildColumnHead(head, "EquippedName", kEquippedX, "已装备", Theme::kGreen);
    Label(head, "Versus", At(Anchor::Left, {kDifferenceX, 0}, {70, 48}), "VS", Theme::kHeading.Colored(Theme::kGold));
    panel.selectedGunName = BuildColumnHead(head, "SelectedName", kSelectedX, "已选中", Theme::kBlue);
    // Dark, so that the red and green values read.
    Object& rows = Decal(table, "Rows", Fill({9, kHeadHeight + 6, 9, 15}), Theme::kFlat, kSheet).GetObject();
    for (std::size_t index = 0; index < GunPanel::kValueRows; ++index) BuildStatRow(rows, index, panel);
}

void BuildRing(Object& lower, GunPanel& panel) {
    Object& ring = Node(lower, "Ring", Band(Anchor::Top, -60, Theme::kTouchSize));
    Decal(ring, "Track", Fill({30, 4, 30, 4}), Theme::kPill);
    const Spot center = Sized({panel.itemSpacing + 6, Theme::kTouchSize});
    panel.gunTypeIcon = Decal(ring, "Selection", center, Toned(Theme::kSlab, Tone::Green));

    // The window is 5 * 119 - 8 = 587 wide and shows five labels. One at the third place from the
    // centre, 357 away, begins at 297.5, just beyond the window's half width of 293.5, so labels
    // can change ends there unseen.
    Object& labels = Node(ring, "Labels", Sized({5 * panel.itemSpacing - 8, Theme::kTouchSize}));
    labels.Add<RectClip>();
    for (const GunType type : EnumValues<GunType>()) {
        // The labels all start in the same spot; `ArrangeUIElements` spreads them when the ring is
        // set up.
        Object& label = Node(labels, ToString(type), Sized({panel.itemSpacing, Theme::kTouchSize}));
        Label(label, "Text", Fill({8, 0, 8, 4}), GunPanel::GetGunTypeChinese(type), Theme::kHint.Size(29));
        // `type` is captured by value, because the loop variable is gone when the click comes.
        Clickable(label, {&panel, [&panel, type] { panel.OnClickGunType(ToInt(type)); }});
        // `LabelOf` uses the number of a type as the index in this list, so the types must count
        // up from 0 in this order.
        panel.gunTypeList.emplace_back(label);
    }

    const Vec2 size(Theme::kTouchSize);
    const SlabLook look{.icon = Theme::kPlayMark};
    const ButtonParts left =
        IconButton(ring, "Left", At(Anchor::Left, {35, 0}, size), look, {&panel, &GunPanel::OnClickLeft});
    // Both buttons use the same mark; the negative x scale mirrors it to point left.
    left.icon->GetObject().SetLocalScale({-1, 1});
    const ButtonParts right =
        IconButton(ring, "Right", At(Anchor::Right, {-35, 0}, size), look, {&panel, &GunPanel::OnClickRight});
    panel.animationButtons.insert(panel.animationButtons.end(), {left.face, right.face});
    panel.downArrowIcon = Picture(ring, "Pointer", At({0, 62}, Vec2(34)), "icons/arrow");
}

void BuildRack(Object& lower, GunPanel& panel) {
    // The rack begins 8 units inside the ring's height and runs 40 past the lower edge of the
    // page.
    Object& rack = Decal(lower, "Rack", Fill({.top = kRingHeight - 8, .bottom = -40}), Theme::kPanel).GetObject();
    // Slots and cards get separate grids of the same place, size and spacing, so that a card lies
    // exactly over its slot. Both are made here to keep them alike.
    const auto grid = [&](std::string name) -> Object& {
        GridLayout& layout =
            Grid(rack, std::move(name), At({0, 10}, {692, 456}), kRackColumns, Theme::kCardSize, {12, 8});
        layout.alignment = Anchor::TopLeft;
        return layout.GetObject();
    };
    Object& slots = grid("Slots");
    for (int i = 0; i < kRackSlots; ++i) {
        Object& slot = Decal(slots, "Slot", Sized(Theme::kCardSize - 6.f), Theme::kWell).GetObject();
        Picture(slot, "Mark", Sized(Vec2(84)), "icons/tab/gun").color = Theme::kInk.WithAlpha(0.35f);
    }
    // The hint is the seventh child of the grid. Its contents are shifted by 88 to the right,
    // towards the free eighth place.
    Object& hint = Node(slots, "Hint", Sized(Theme::kCardSize));
    Picture(hint, "Mark", At({88, 44}, Vec2(64)), "icons/info");
    Label(hint, "Text", At({88, -32}, {320, 80}), "点击卡片对比属性\n拖到角色身上即可装备", Theme::kHint.Wrapped());
    panel.gunItemRoot = grid("Cards");
}

} // namespace

void GunPanel::RegisterTemplate() {
    // The card must be registered first, since the builder below keeps a pointer to its template
    // for the panel.
    const Template* card = &GunItem::RegisterTemplate();
    RegisterPanel<GunPanel>(CanvasLayer::Normal, [card](Object& root, GunPanel& panel) {
        panel.gunItemPrefab = card;
        Object& page = Showroom::Page(root);
        // The two insets are equal and opposite, so the parts meet at one line. On a page 1068
        // high it lies at 0.3 * 1068 + 268 = 588.4 from the bottom; of any further height the
        // lower part gets 30 percent.
        Object& showcase = Node(page, "Showcase").Stretch({0, kSplit}, Anchor::TopRight, {.bottom = kSplitOffset});
        Object& lower = Node(page, "Collection").Stretch(Anchor::BottomLeft, {1, kSplit}, {.top = -kSplitOffset});
        BuildFigure(showcase, panel);
        BuildComparison(showcase, panel);
        BuildRack(lower, panel);
        BuildRing(lower, panel);
    });
}

} // namespace holdout

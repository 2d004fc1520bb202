/*
 * Builds the object tree of the build page: a stage with the tower's picture, a details box with
 * stats and buttons, a rack for the cards and a strip of type tabs. RegisterTemplate registers one
 * builder that runs the four Build functions on a shared page. Parts the panel changes later are
 * stored in its fields. Parts that depend only on the tower shown are captured by listeners on
 * onDetailShown, which BuildStage and BuildDetails add, so raising that event with a tower and a
 * level refreshes both areas at once.
 */
#include "meta/equipment/BuildPanel.h"

#include "meta/equipment/Showroom.h"
#include "meta/equipment/TowerInfoPanel.h"
#include "meta/equipment/TowerItem.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

// From the bottom of the page up.
constexpr float kRackBottom = 30, kRackHeight = 262, kStripY = 338;
// The rack covers 30 to 292 and the details 420 to 656, so the strip centred on 338 has the 128
// between them. The stage starts where the details end, so a change to either value here moves it
// too.
constexpr float kDetailsBottom = 420, kDetailsHeight = 236;
constexpr float kStageHeight = 412;
// Both the distance between tab centres and, with 4 added, the width of the selection slab, so the
// slab keeps fitting a tab when this changes.
constexpr float kTabWidth = 144;

// A value outside the four cases gets an empty view, which blanks the purpose label. Without a
// default label, a compiler with switch warnings on can point out a type added later.
std::string_view PurposeOf(TowerType type) {
    switch (type) {
    case TowerType::Trap: return "铺在路上，伤害每一个踩上来的僵尸";
    case TowerType::Turret: return "自动瞄准射程内最近的僵尸开火";
    case TowerType::Defense: return "挡住去路，迫使僵尸绕行或停下来破坏";
    case TowerType::Utility: return "香气四溢，把附近的僵尸引到自己身边";
    }
    return {};
}

void BuildStage(Object& page, BuildPanel& panel) {
    Object& scene = Showroom::Pedestal(page, kDetailsBottom + kDetailsHeight, kStageHeight, -112);
    Object& stand = Node(scene, "Stand", At({0, -28}, Vec2(0)));
    stand.SetLocalScale(1.35f);
    panel.towerImage = Picture(stand, "Tower", Sized(Vec2(1)));
    panel.towerNameText = Ribbon(scene, "TowerName", At({0, 158}, {400, 84}), "");
    // Ribbon returns only the text, so the image is fetched from the text's parent. This relies on
    // the label being a direct child of the ribbon image.
    const Ref<Image> ribbon = panel.towerNameText->GetObject().Parent()->Get<Image>();
    Object& badge = Decal(scene, "Level", At({0, -170}, {140, 44}), Theme::kPill).GetObject();
    const Ref<Text> levelText = Label(badge, "Text", Fill({10, 0, 10, 0}), "", Theme::kLabel.Size(28));

    // The references are captured by value because the listener runs long after the locals of this
    // function are gone.
    panel.onDetailShown.Add([ribbon, levelText](const TowerData& tower, int level) {
        ribbon->sprite = Sprite::Get(Toned(Theme::kRibbon, ToneOf(tower.quality)));
        // Level 3 reads "Lv.3"; zero or less means the tower is not unlocked yet.
        levelText->SetText(level > 0 ? fmt::format("Lv.{}", level) : "未解锁");
    });
}

// Returns the value label, still empty, for the caller to store in the matching panel field. The
// given name goes to that label, while the cell itself is called "Stat" each time.
Text& BuildStat(Object& stats, std::string name, std::string_view icon, std::string_view caption) {
    Object& cell = Decal(stats, "Stat", Sized({232, 72}), Theme::kFlat, Theme::kInk.WithAlpha(0.3f)).GetObject();
    Picture(cell, "Icon", At(Anchor::Left, {32, 0}, Vec2(48)), icon);
    Label(cell, "Caption", At(Anchor::Left, {107, 0}, {90, 36}), caption, Theme::kHint.Left());
    return Label(cell, std::move(name), At(Anchor::Right, {-50, 0}, {76, 42}), "", Theme::kLabel.Size(32).Right());
}

void BuildDetails(Object& page, BuildPanel& panel) {
    const Spot spot = Band(Anchor::Bottom, kDetailsBottom + kDetailsHeight / 2, kDetailsHeight);
    Object& details = Decal(page, "Details", spot, Theme::kPanel).GetObject();
    const Ref<Text> purpose = Label(details, "Purpose", At({-112, 77}, {464, 36}), "", Theme::kLabel.Size(26));
    // Two columns of 232 with a gap of 8 give the width of 472, and two rows of 72 with the same
    // gap give 152. A fifth stat would need a taller box.
    Object& stats = Grid(details, "Stats", At({-112, -23}, {472, 152}), 2, {232, 72}, Vec2(8)).GetObject();
    panel.towerDamageText = BuildStat(stats, "Damage", "icons/bonus/damage", "伤害");
    panel.towerAttackIntervalText = BuildStat(stats, "AttackRate", "icons/bonus/fire_rate", "攻击/秒");
    panel.towerRangeText = BuildStat(stats, "Range", "icons/bonus/range", "射程");
    panel.towerHealthText = BuildStat(stats, "Health", "icons/bonus/health", "生命");

    const Vec2 size(208, 90);
    const ButtonParts equip = Slab(details, "EquipSelectedTower", At({242, 52}, size), {.label = "装备"},
                                   {&panel, &BuildPanel::OnClickEquipSelectedTower});
    const ButtonParts upgrade = Slab(details, "Upgrade", At({242, -50}, size),
                                     {.label = "升级", .icon = "icons/upgrade"}, {&panel, &BuildPanel::OnClickUpgrade});
    panel.towerEquipmentText = equip.label;
    panel.animationButtons.insert(panel.animationButtons.end(), {equip.face, upgrade.face});

    panel.onDetailShown.Add([purpose, face = Ref<Image>(equip.face)](const TowerData& tower, int level) {
        const bool equipped = BuildPanel::IsTowerEquipped(tower.towerName);
        // The level is tested first, so a locked tower is grey whatever the equipped check says.
        // At level 2 the button is indigo for an equipped tower and green otherwise.
        const Tone tone = level <= 0 ? Tone::Grey : equipped ? Tone::Indigo : Tone::Green;
        face->sprite = Sprite::Get(Toned(Theme::kSlab, tone));
        purpose->SetText(PurposeOf(tower.towerType));
    });
}

void BuildTab(Object& strip, BuildPanel& panel, TowerType type) {
    // Indexed by the enum's value, so the order must follow TowerType, and a new type needs its
    // icon added here.
    constexpr std::string_view kIcons[]{"trap", "turret", "defense", "utility"};
    // Centres the four tabs on the strip: types 0 to 3 land at -216, -72, 72 and 216. The 1.5 is
    // half of the highest index and must change with the number of types.
    const float x = (static_cast<float>(type) - 1.5f) * kTabWidth;
    Object& tab = Node(strip, "TowerType", At({x, 0}, {kTabWidth, Theme::kTouchSize}));
    Amount(tab, ToString(type), At({0, 2}, {kTabWidth, 40}), fmt::format("icons/tower_type/{}", kIcons[ToInt(type)]),
           TowerInfoPanel::GetTowerTypeChinese(type), Theme::kLabel.Size(28));
    Clickable(tab, {&panel, [&panel, type] { panel.OnClickTowerType(ToInt(type)); }});
    panel.towerTypeList.emplace_back(tab);
}

void BuildStrip(Object& page, BuildPanel& panel) {
    Object& strip = Node(page, "Strip", Band(Anchor::Bottom, kStripY, Theme::kTouchSize));
    Decal(strip, "Track", Fill({30, 4, 30, 4}), Theme::kPill);
    const Spot selection = Sized({kTabWidth + 4, Theme::kTouchSize});
    panel.towerTypeIcon = Decal(strip, "Selection", selection, Toned(Theme::kSlab, Tone::Green));
    // As a child of the selection slab the arrow follows its sideways moves, so the arrow's own
    // tweens need to touch only y.
    panel.downArrow = Picture(panel.towerTypeIcon->GetObject(), "Pointer", At({0, 64}, Vec2(34)), "icons/arrow");
    // The order matters: BuildTab appends to towerTypeList, and the panel later looks up a tab's
    // position there by the type's number.
    for (const TowerType type : EnumValues<TowerType>()) BuildTab(strip, panel, type);

    // The side, -1 or 1, does two jobs: it places the button at x -330 or 330, and it becomes the
    // icon's horizontal scale, which mirrors the one play mark for the left button.
    const auto stepButton = [&](std::string name, float side, void (BuildPanel::*onClick)()) {
        const Spot spot = At({side * 330, 0}, Vec2(Theme::kTouchSize));
        const ButtonParts button =
            IconButton(strip, std::move(name), spot, {.icon = Theme::kPlayMark}, {&panel, onClick});
        button.icon->GetObject().SetLocalScale({side, 1});
        panel.animationButtons.emplace_back(button.face);
    };
    stepButton("Left", -1, &BuildPanel::OnClickLeft);
    stepButton("Right", 1, &BuildPanel::OnClickRight);
}

void BuildRack(Object& page, BuildPanel& panel) {
    const Spot spot = Band(Anchor::Bottom, kRackBottom + kRackHeight / 2, kRackHeight);
    Object& rack = Decal(page, "Rack", spot, Theme::kPanel).GetObject();
    // Both shelves fill the rack with the same insets, gap and left alignment. A card of kCardSize
    // in the second row therefore lies exactly over the well with the same index in the first.
    const auto shelf = [&](std::string name) -> Object& {
        LineLayout& row = Row(rack, std::move(name), Fill({19, 0, 19, 4}), 12);
        row.alignment = Anchor::Left;
        return row.GetObject();
    };
    Object& slots = shelf("Slots");
    for (int i = 0; i < 2; ++i) {
        Object& slot = Node(slots, "Slot", Sized(Theme::kCardSize));
        Decal(slot, "Well", Fill(Insets::All(3)), Theme::kWell);
        Picture(slot, "Mark", Sized(Vec2(84)), "icons/tab/tower").color = Theme::kInk.WithAlpha(0.35f);
    }
    Picture(rack, "Hand", At({176, 58}, Vec2(84)), "icons/hand");
    Label(rack, "Hint", At({176, -44}, {330, 104}), "点击卡片查看属性\n集齐碎片即可解锁\n每类可装备一座出战",
          Theme::kHint.Wrapped());
    panel.towerItemRoot = shelf("Cards");
}

} // namespace

void BuildPanel::RegisterTemplate() {
    // The card template is registered first because the builder captures its address. Only the
    // pointer is kept, so the template must outlive each use of the builder.
    const Template* card = &TowerItem::RegisterTemplate();
    RegisterPanel<BuildPanel>(CanvasLayer::Normal, [card](Object& root, BuildPanel& panel) {
        panel.towerItemPrefab = card;
        Object& page = Showroom::Page(root);
        BuildStage(page, panel);
        BuildDetails(page, panel);
        BuildRack(page, panel);
        BuildStrip(page, panel);
    });
}

} // namespace holdout

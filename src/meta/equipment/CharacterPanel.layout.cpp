/*
 * Lays out the character page: the figure on its pedestal, a sheet with level, experience bar,
 * stats and upgrade button, and a popup that explains the stats. One table, kStats, drives both
 * the stat grid and the popup, so the two list the same stats in the same order. The builders
 * store the parts that change at runtime in the panel's fields and leave their texts empty; the
 * panel fills them when it updates its view.
 */
#include "meta/equipment/CharacterPanel.h"

#include "meta/equipment/Showroom.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

// The sheet covers 30 to 538, and the stage begins at that upper edge.
constexpr float kSheetBottom = 30, kSheetHeight = 508, kStageHeight = 530;
constexpr Vec2 kStatSize{340, 90};
constexpr Color kGainColor = Color::Hex(0x1f8a3c);

// The `object` string names the row in the tree, and `meaning` is used only by the popup. The
// order of the table is binding: rows are appended to the panel's lists in this order and later
// read by CharacterStats, so a swapped pair would show each other's numbers.
struct Stat {
    std::string_view object, icon, caption, meaning;
};
/// By `CharacterStats`.
constexpr Stat kStats[]{
    {"Health", "icons/bonus/health", "生命", "能承受的伤害，耗尽则战斗失败"},
    {"CriticalChance", "icons/bonus/crit_chance", "暴击率", "每次射击打出暴击的概率"},
    {"CriticalDamage", "icons/bonus/crit_damage", "暴击伤害", "暴击时额外造成的伤害"},
    {"Luck", "icons/bonus/luck", "幸运", "越高，三选一越容易出现高品质强化"},
    {"Damage", "icons/bonus/damage", "伤害", "枪械伤害的倍率，对所有枪械生效"},
    {"MoreCoin", "icons/stat/more_coin", "金币加成", "额外的金币收益，不随等级提升"},
};

void BuildFigure(Object& page, CharacterPanel& panel) {
    Object& scene = Showroom::Pedestal(page, kSheetBottom + kSheetHeight, kStageHeight, -174);
    panel.characterWeaponAnimation = Showroom::Portrait(scene, {0, 24}, {-24, -66}).gun;
}

// Each call adds one element to four lists of the panel: rows, values, arrows and gains. They must
// grow together, because one index addresses the same stat in all four.
void BuildStat(Object& grid, CharacterPanel& panel, const Stat& stat) {
    Object& row = Decal(grid, std::string(stat.object), Sized(kStatSize), Theme::kInset).GetObject();
    panel.statsObj.emplace_back(row);
    Picture(row, "Icon", At(Anchor::Left, {48, 0}, Vec2(64)), stat.icon);
    Label(row, "Caption", At(Anchor::Left, {152, 19}, {124, 30}), stat.caption, Theme::kNote.Left());
    panel.characterStatsValueTexts.emplace_back(
        Label(row, "Value", At(Anchor::Left, {152, -15}, {124, 44}), "", Theme::kBody.Size(35).Left()));
    // The holder lets the panel hide arrow and gain with one call. The upgrade animation moves the
    // two inside it, so their resting positions are relative to this node.
    Object& gain = Node(row, "Gain", At(Anchor::Right, {-64, 0}, {112, 44}));
    panel.characterStatsUpgradeIcons.emplace_back(Picture(gain, "Arrow", At({-34, 0}, Vec2(40)), "icons/upgrade"));
    panel.characterStatsUpgradeValues.emplace_back(
        Label(gain, "Text", At({24, 0}, {64, 44}), "", Theme::kBody.Size(35).Colored(kGainColor).Left()));
}

void BuildSheet(Object& page, CharacterPanel& panel) {
    const Spot spot = Band(Anchor::Bottom, kSheetBottom + kSheetHeight / 2, kSheetHeight);
    Object& sheet = Decal(page, "Sheet", spot, Theme::kPanel).GetObject();
    const TextStyle levelStyle = Theme::kTitle.Size(42).Colored(Theme::kGold);
    panel.characterCurrentLevelText = Label(sheet, "Level", At(Anchor::Top, {-268, -50}, {150, 56}), "", levelStyle);
    const BarParts bar = Bar(sheet, "Experience", At(Anchor::Top, {100, -50}, {488, 44}), Tone::Blue);
    Picture(bar.object, "Icon", At(Anchor::Left, {-4, 2}, Vec2(70)), "icons/experience");
    panel.characterCurrentExpText = bar.text;
    panel.characterCurrentExpFillImage = bar.fill;

    // Two columns of 340 with a gap of 10 make 690, and three rows of 90 with two gaps of 8 make
    // 286, which is exactly the room six stats need.
    Object& grid = Grid(sheet, "Stats", At(Anchor::Top, {0, -236}, {690, 286}), 2, kStatSize, {10, 8}).GetObject();
    for (const Stat& stat : kStats) BuildStat(grid, panel, stat);

    const SlabLook look{.label = "升级", .icon = "icons/upgrade"};
    const Action upgrade{&panel, &CharacterPanel::OnClickUpgrade};
    panel.animationButtons.emplace_back(
        Slab(sheet, "Upgrade", At(Anchor::Bottom, {0, 68}, {340, 96}), look, upgrade).face);
}

void BuildTips(Object& root, Object& page, CharacterPanel& panel) {
    const SlabLook look{.tone = Tone::Indigo, .label = "说明", .icon = "icons/info"};
    const Spot corner = At(Anchor::TopRight, {-58, -62}, Vec2(92));
    panel.animationButtons.emplace_back(
        IconButton(page, "Tips", corner, look, {&panel, &CharacterPanel::OnClickTips}).face);

    // Attached to the root, not to the page, so the popup is a sibling of the page's content and
    // is switched on and off by itself.
    panel.tipPanel = Node(root, "TipPanel");
    const PopupParts popup = Popup(*panel.tipPanel, {.title = "属性说明", .size = {660, 810}, .footer = 60},
                                   {&panel, &CharacterPanel::OnClickCloseTips});
    popup.close->GetObject().SetName("CloseTips");
    // Six rows of 96 with five gaps of 8 take 616 of the popup's height of 810; another stat would
    // add 104.
    Object& list = Column(popup.content, "Meanings", Fill(), 8).GetObject();
    for (const Stat& stat : kStats) {
        Object& row = Decal(list, "Meaning", Sized({580, 96}), Theme::kRow).GetObject();
        Picture(row, "Icon", At(Anchor::Left, {52, 0}, Vec2(68)), stat.icon);
        Label(row, "Caption", At({44, 19}, {464, 40}), stat.caption, Theme::kBody.Left());
        Label(row, "Text", At({44, -19}, {464, 34}), stat.meaning, Theme::kNote.Size(25).Left());
    }
    Label(popup.footer, "Hint", Fill(), "消灭僵尸获得经验，攒够即可升级", Theme::kLabel.Size(28));
    // Starts hidden, after its content has been built; OnClickTips and OnClickCloseTips then only
    // toggle it.
    panel.tipPanel->SetActive(false);
}

} // namespace

void CharacterPanel::RegisterTemplate() {
    RegisterPanel<CharacterPanel>(CanvasLayer::Normal, [](Object& root, CharacterPanel& panel) {
        Object& page = Showroom::Page(root);
        BuildFigure(page, panel);
        BuildSheet(page, panel);
        BuildTips(root, page, panel);
    });
}

} // namespace holdout

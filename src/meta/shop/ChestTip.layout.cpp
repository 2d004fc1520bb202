/*
 * Builds the tip with the chest odds: the two boxes as column headings and below them a row for
 * each quality, with its shard, its name and two empty texts. The texts are added to the tip row
 * by row in the order of Quality, which ChestTip::UpdateProbabilities relies on when it writes the
 * numbers by index. The popup's own title serves as the line for the box level.
 */
#include "meta/shop/ChestTip.h"

#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

// Shared by the headings and the cells below them, so that a column moves as a whole.
constexpr float kNormalColumn = 8, kRareColumn = 184;
constexpr std::string_view kQualityNames[] = {"绿色碎片", "蓝色碎片", "紫色碎片", "金色碎片", "红色碎片"};

void AddHeading(Object& table, float x, std::string_view picture, std::string_view name) {
    Picture(table, "Box", At(Anchor::Top, {x, -74}, Vec2(132)), picture);
    Label(table, "BoxName", At(Anchor::Top, {x, -156}, {160, 38}), name, Theme::kBody);
}

} // namespace

ChestTip& ChestTip::Build(Object& parent, const Action& onClose) {
    Object& root = Node(parent, "ChestTip");
    // Hidden from the start, so whoever opens the tip has to activate its object.
    root.SetActive(false);
    auto& tip = root.Add<ChestTip>();
    const PopupParts popup = Popup(root, {.size = {660, 760}}, onClose);
    popup.close->GetObject().SetName("CloseTip");
    tip.boxLevel = popup.title;

    AddHeading(popup.content, kNormalColumn, "shop/box_normal", "普通宝箱");
    AddHeading(popup.content, kRareColumn, "shop/box_advanced", "高级宝箱");
    Object& rows = Column(popup.content, "Odds", Fill({.top = 180, .bottom = 62}), 8).GetObject();
    for (const Quality quality : EnumValues<Quality>()) {
        Object& row = Decal(rows, "Row", Sized({576, 74}), Theme::kRow).GetObject();
        Picture(row, "Shard", At({-244, 0}, Vec2(52)), Toned("icons/shard", ToneOf(quality)));
        // Quality counts from 1 and the names from 0, hence the minus one. A new quality needs a
        // name here as well.
        Label(row, "Quality", At({-144, 0}, {130, 40}), kQualityNames[ToInt(quality) - 1], Theme::kBody.Left());
        tip.normalChest.emplace_back(Label(row, "Normal", At({kNormalColumn, 0}, {150, 40}), "", Theme::kBody));
        tip.rareChest.emplace_back(Label(row, "Rare", At({kRareColumn, 0}, {150, 40}), "", Theme::kBody));
    }
    Label(popup.content, "Hint", Band(Anchor::Bottom, 38, 34, 20), "开宝箱获得经验，等级越高，稀有碎片越多",
          Theme::kNote);
    return tip;
}

} // namespace holdout

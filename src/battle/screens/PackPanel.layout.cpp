/*
 * Builds the bag's popup, with a shelf for the loot and a hint in the footer, and hands the panel
 * the two objects it works on: the body to animate and the parent for the cells.
 */
#include "battle/screens/PackPanel.h"

#include "battle/screens/Shelf.h"
#include "ui/RewardItem.h"
#include "ui/UIPanelAssets.h"

namespace holdout {
namespace {

using namespace Kit;

void Build(Object& root, PackPanel& panel) {
    const PopupParts popup =
        Popup(root, {.title = "背包", .size = {670, 800}, .footer = 50}, {&panel, &PackPanel::OnClickClose});
    panel.body = popup.body;
    Object& well = Decal(popup.content, "Well", Fill({8, 8, 8, 10}), Theme::kFlat, Theme::kNight).GetObject();
    const Shelf::Look look{4, RewardItem::kSize, {14, 8}, "消灭僵尸来获得战利品", "icons/bag"};
    // The reward template is left unset here, so ListLoot takes it from the configuration.
    panel.root = Shelf::Build(well, Insets::All(4), look).GetObject();
    Label(popup.footer, "Hint", Fill(), "战斗结算时发放，中途退出无法带走", Theme::kSmall.Size(26));
}

} // namespace

void PackPanel::RegisterTemplate() { RegisterPanel<PackPanel>(CanvasLayer::Normal, Build); }

} // namespace holdout

#include "battle/screens/PackPanel.h"

#include "battle/screens/Shelf.h"
#include "ui/RewardItem.h"
#include "ui/UIPanelAssets.h"

namespace holdout {
namespace {

using namespace Kit;

void Build(Object& root, PackPanel& panel) {
    const PopupParts popup =
        Popup(root, {.title = "背包", .size = {670, 780}, .footer = 50}, {&panel, &PackPanel::OnClickClose});
    panel.body = popup.body;
    const Shelf::Look look{4, RewardItem::kSize, {14, 8}, "消灭僵尸来获得战利品", Theme::kBody};
    panel.root = Shelf::Build(popup.content, Insets::All(8), look).GetObject();
    Label(popup.footer, "Hint", Fill(), "战斗结算时发放，中途退出无法带走", Theme::kHint);
}

} // namespace

void PackPanel::RegisterTemplate() { RegisterPanel<PackPanel>(CanvasLayer::Normal, Build); }

} // namespace holdout

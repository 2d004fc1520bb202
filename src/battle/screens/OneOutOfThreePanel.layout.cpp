/*
 * Lays out the choice screen: the ribbon and hint above, the row for the cards in the middle, the
 * buttons below. It only stores references and the card template; the panel creates the cards and
 * binds the buttons itself.
 */
#include "battle/screens/OneOutOfThreePanel.h"

#include "battle/screens/OneOutOfThreeItem.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

void Build(Object& root, OneOutOfThreePanel& panel) {
    Backdrop(root);
    Object& body = Node(root, "Body", At({0, -30}, {750, 1100}));
    panel._root = body;
    // Looked up by name, so the card's template has to be registered before this function runs.
    panel._itemPrefab = Template::Find(OneOutOfThreeItem::kTemplate);

    Decal(body, "Rays", At({0, 440}, Vec2(416)), "ui/shine/rays", Theme::kGold.WithAlpha(0.5f));
    Ribbon(body, "Ribbon", At({0, 430}, {560, 116}), "选择一项强化", Tone::Gold);
    Object& hint = Decal(body, "Hint", At({0, 334}, {330, 44}), Theme::kPill).GetObject();
    Label(hint, "Text", Fill(), "强化持续到本场战斗结束", Theme::kHint);
    // Three cards of 228 with two gaps of 16 take 716 of the row's 750.
    panel._itemContainer = Row(body, "Cards", At({0, 70}, {750, OneOutOfThreeItem::kSize.y}), 16).GetObject();

    const Spot left = At({-170, -380}, {300, 96}), right = At({170, -380}, {300, 96});
    // Shares the left spot with the paid refresh; UpdateRefreshButtons shows one of the two at a
    // time.
    panel._btnRefreshFree = Slab(body, "RefreshFree", left, {.label = "免费刷新", .icon = "icons/refresh"}, {}).button;
    panel._btnRefresh =
        Slab(body, "Refresh", left, {.tone = Tone::Blue, .label = "刷新", .icon = "icons/ad"}, {}).button;
    panel._btnGetAll =
        Slab(body, "GetAll", right, {.tone = Tone::Blue, .label = "全都要", .icon = "icons/ad"}, {}).button;
    panel._tipText = Label(body, "Tip", At({-170, -454}, {320, 36}), "更容易出现高品质强化", Theme::kHint);
}

} // namespace

void OneOutOfThreePanel::RegisterTemplate() { RegisterPanel<OneOutOfThreePanel>(CanvasLayer::Normal, Build); }

} // namespace holdout

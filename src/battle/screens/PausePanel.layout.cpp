/*
 * Builds the pause popup from top to bottom: the sound rows, a heading, the shelf for the bonus
 * cards, and the footer with the exit and resume buttons. The popup's own close action resumes
 * too, so the exit button is the one that abandons the battle.
 */
#include "battle/screens/PausePanel.h"

#include "battle/screens/OneOutOfThreeItem.h"
#include "battle/screens/Shelf.h"
#include "ui/UIPanelAssets.h"

namespace holdout {
namespace {

using namespace Kit;

void Build(Object& root, PausePanel& panel) {
    const PopupParts popup =
        Popup(root, {.title = "暂停", .size = {700, 1180}, .footer = 130}, {&panel, &PausePanel::OnClickClose});
    panel.BuildRows(popup.content);

    // The heading and shelf are both placed from the height of the sound rows, so they move
    // together when kRowsHeight changes.
    const float top = SoundSettingsPanel::kRowsHeight;
    Label(popup.content, "Heading", Band(Anchor::Top, -top - 14, 40), "已获得的强化", Theme::kBody);
    Object& cards = Decal(popup.content, "Cards", Fill({8, top + 40, 8, 10}), Theme::kFlat, Theme::kNight).GetObject();
    // The scaled card measures 205.2 by 396, so three side by side take 615.6 of the popup's 700.
    const Vec2 cell = OneOutOfThreeItem::kSize * PausePanel::kCardScale;
    const Shelf::Look look{3, cell, {3, 10}, "每守住一回合，就能选择一项强化", "icons/bonus/luck"};
    panel.oneOutThreeBGRoot = Shelf::Build(cards, {}, look).GetObject();
    panel.oneOutOfThreePrefab = Template::Find(OneOutOfThreeItem::kTemplate);

    Slab(popup.footer, "Exit", At({-160, 0}, {280, 92}), {.tone = Tone::Red, .label = "退出战斗"},
         {&panel, &PausePanel::OnClickExit});
    Slab(popup.footer, "Resume", At({160, 0}, {280, 92}), {.label = "继续战斗"}, {&panel, &PausePanel::OnClickResume});
}

} // namespace

void PausePanel::RegisterTemplate() { RegisterPanel<PausePanel>(CanvasLayer::Normal, Build); }

} // namespace holdout

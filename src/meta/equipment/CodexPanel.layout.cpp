/*
 * Lays out the codex popup and its cells, and fits each zombie's picture to its window.
 * Registering stores the two builders under their types; they fill in the references that the
 * panel and item code works with later.
 */
#include "meta/equipment/CodexPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

constexpr Vec2 kCellSize{308, 250};
// Both are in the window's own coordinates, the same ones the glow is placed in, so picture and
// glow share a centre.
constexpr Vec2 kPictureRoom{146, 140}, kPictureCenter{-66, 2};

void BuildCell(Object& cell, CodexItem& item) {
    cell.SetSize(kCellSize);
    Decal(cell, "Bg", Fill(), Theme::kRow);
    Object& window = Decal(cell, "Window", Band(Anchor::Top, -90, 164, 8), Toned(Theme::kCell, Tone::Blue)).GetObject();
    item.lockedPanel = Decal(window, "Locked", Fill(), Toned(Theme::kCell, Tone::Grey)).GetObject();
    Picture(*item.lockedPanel, "Lock", At({74, 30}, Vec2(48)), Theme::kLock);
    Decal(window, "Glow", At(kPictureCenter, Vec2(156)), Theme::kGlow, kWhite.WithAlpha(0.7f));
    item.zombieGraphic = Skeleton(window, "Zombie", Sized(Vec2(0)), "zombies/normal");
    item.zombieNameText = Label(window, "Name", At({74, -14}, {126, 42}), "", Theme::kLabel);
    item.habitsText = Label(cell, "Habits", Band(Anchor::Bottom, 42, 68, 12), "", Theme::kBody.Size(25).Wrapped());
}

void Build(Object& root, CodexPanel& panel) {
    const PopupParts popup =
        Popup(root, {.title = "僵尸图鉴", .size = {700, 1156}}, {&panel, &CodexPanel::OnClickClose});
    panel.body = popup.body;
    // Two cells of 308 and the gap of 8 take 624 of the popup's 700 width.
    panel.codexItemsContainer = Grid(popup.content, "Zombies", Fill(), 2, kCellSize, Vec2(8)).GetObject();
    panel.codexItemPrefab = Template::Find("CodexItem");
}

} // namespace

// The smaller ratio wins, so the whole figure fits without distortion. Bounds of 292 by 200 give
// min(0.5, 0.7) = 0.5. With their centre at (0, 100), the object goes to (-66, 2 - 50) = (-66,
// -48), which brings the middle of the figure, not its origin, to the picture centre.
void CodexItem::FitPicture() {
    if (!zombieGraphic || !zombieGraphic->Data()) return;
    const Rect& bounds = zombieGraphic->Data()->bounds;
    const float scale = std::min(kPictureRoom.x / bounds.Size().x, kPictureRoom.y / bounds.Size().y);
    zombieGraphic->GetObject().SetLocalScale(scale);
    zombieGraphic->GetObject().SetAnchoredPosition(kPictureCenter - bounds.Center() * scale);
}

void CodexPanel::RegisterTemplate() {
    Template::Register<CodexItem>("CodexItem", BuildCell);
    RegisterPanel<CodexPanel>(CanvasLayer::Popup, Build);
}

} // namespace holdout

/*
 * Builds the popup with a new player's seven rewards: a banner above a board of seven cells.
 * RegisterTemplate hands Build to the panel system, and Build gives the panel its body, its
 * animated close button and its cells. The cells are added in the order of the table of places, so
 * place 0 belongs to the first day; moving an entry there moves the day with it. Titles and counts
 * start out empty.
 */
#include "meta/rewards/SevenDayPanel.h"

#include "meta/rewards/RewardLooks.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

constexpr Vec2 kCellSize{192, 228};
/// Room for a wide cell to breathe.
constexpr float kGap = 18;

struct Place {
    int row, column;
    int span = 1;
    Tone tone = Tone::Indigo;
};
/// Three by three; the days of the two guns are twice as wide.
constexpr Place kPlaces[SevenDayPanel::kDays] = {
    {0, 0}, {0, 1, 2, Tone::Purple}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1, 2, Tone::Gold},
};

// Offsets run from the centre of the board with y upward, so row 0 gets 1 and lies on top. A step
// is 210 by 246, a cell and its gap. For {0, 1, 2}, extra is 1: the centre is (0 + 0.5) * 210 =
// 105 to the right and 246 up, and the width is 192 + 210 = 402, two cells and the gap between
// them.
Spot SpotOf(const Place& place) {
    const Vec2 step = kCellSize + kGap;
    const auto extra = static_cast<float>(place.span - 1);
    const Vec2 fromCentre(static_cast<float>(place.column - 1) + extra / 2, 1 - place.row);
    return At(fromCentre * step, kCellSize + Vec2(extra * step.x, 0));
}

/// The cell breathes and its face is pressed, so the two do not fight over one scale.
SevenDayItem& BuildCell(Object& board, const Place& place) {
    Object& cell = Node(board, "Day", SpotOf(place));
    Image& face = Plate(cell, "ClaimReward", Fill(), Toned(Theme::kSlab, place.tone));
    Object& tile = face.GetObject();
    auto& item = cell.Add<SevenDayItem>();
    // The click has no action yet.
    item.button = Clickable(tile, {});
    item.button->face = face;

    const bool isPrize = place.span > 1;
    const Vec2 middle(0, -6);
    if (isPrize) Picture(tile, "Rays", At(middle, Vec2(210)), "ui/shine/rays");
    Decal(tile, "Glow", At(middle, {isPrize ? 380 : 180, 180}), Theme::kGlow, kWhite.WithAlpha(0.45f));
    item.iconImage = StagedIcon(tile, middle, isPrize ? 1.8f : 2);
    if (isPrize) Skeleton(tile, "Sparkle", At(middle, Vec2(0)), Theme::kSparkle, Theme::kIdle);

    const TextStyle title = Theme::kLabel.Size(32), count = Theme::kLabel.Size(34);
    item.titleText = Label(tile, "Title", Band(Anchor::Top, -36, 42, 22), "", isPrize ? title.Left() : title);
    item.countText = Label(tile, "Count", Band(Anchor::Bottom, 37, 44, 24), "", isPrize ? count.Right() : count);
    item.checkedIn = ClaimedVeil(tile, 104);
    return item;
}

void Build(Object& root, SevenDayPanel& panel) {
    const PopupParts popup =
        Popup(root, {.title = "七日好礼", .size = {700, 1012}}, {&panel, &SevenDayPanel::OnClickClose});
    panel.body = popup.body;
    panel.animationButtons = {popup.close};
    Banner(popup.content, "icons/side/seven_day", "登录七天，送稀有枪械", "累计登录即可解锁，点击奖励领取");
    Object& board = Node(popup.content, "Days", Fill({.top = kBannerDepth, .bottom = 4}));
    for (const Place& place : kPlaces) panel.sevenDayItems.emplace_back(BuildCell(board, place));
}

} // namespace

void SevenDayPanel::RegisterTemplate() { RegisterPanel<SevenDayPanel>(CanvasLayer::Popup, Build); }

} // namespace holdout

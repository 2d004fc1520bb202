/*
 * Builds the sign-in popup and, apart from it, the template of a single day's cell. The popup
 * holds a banner, an empty grid and the claim button in the footer; the panel later fills the grid
 * with copies of the cell's template. Each of the two has its own RegisterTemplate, and the panel
 * finds the cell by the name both sides share, CheckInCell::kTemplate.
 */
#include "meta/rewards/SignInPanel.h"

#include "meta/rewards/RewardLooks.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

constexpr Vec2 kCellSize{118, 178};

void BuildCell(Object& root, CheckInCell& cell) {
    root.SetSize(kCellSize);
    // Both backgrounds are loaded once into the cell, gold for today and indigo for other days.
    // The background image starts without a sprite, as the template does not know its day.
    cell.todaySprite = Sprite::Get(Toned(Theme::kSlab, Tone::Gold));
    cell.notTodaySprite = Sprite::Get(Toned(Theme::kSlab, Tone::Indigo));
    cell.bgImage = Decal(root, "Bg", Fill(), {});
    Decal(root, "Glow", At({0, -2}, Vec2(116)), Theme::kGlow, kWhite.WithAlpha(0.4f));
    cell.iconImage = StagedIcon(root, {0, -2}, 1.4f);
    cell.iconImage->GetObject().SetLocalScale(0.55f);
    cell.daysText = Label(root, "Day", Band(Anchor::Top, -30, 34, 6), "", Theme::kSmall.Size(26));
    cell.countText = Label(root, "Count", Band(Anchor::Bottom, 32, 36, 6), "", Theme::kLabel.Size(28));
    cell.checkedIn = ClaimedVeil(root, 76);
}

void Build(Object& root, SignInPanel& panel) {
    const PopupParts popup =
        Popup(root, {.title = "每日签到", .size = {700, 976}, .footer = 124}, {&panel, &SignInPanel::OnClickClose});
    panel.body = popup.body;
    Banner(popup.content, "icons/side/sign_in", "天天签到，天天有礼", "十五天一轮，每天可领当日奖励");
    // Five columns of 118 with four gaps of 8 take 622 of the popup's 700. Fifteen days make three
    // rows, 3 * 178 + 2 * 14 = 562 high. A larger cell or a longer cycle has to be checked against
    // this room.
    panel.checkInCellRoot =
        Grid(popup.content, "Days", Fill({.top = kBannerDepth, .bottom = 4}), 5, kCellSize, {8, 14}).GetObject();
    panel.checkInCellPrefab = Template::Find(CheckInCell::kTemplate);

    const ButtonParts claim = Slab(popup.footer, "Claim", Sized({300, 92}), {.tone = Tone::Green, .label = "签到"},
                                   {&panel, &SignInPanel::OnClickClaim});
    panel.animationButtons = {claim.face, popup.close};
}

} // namespace

void CheckInCell::RegisterTemplate() { Template::Register<CheckInCell>(std::string(kTemplate), BuildCell); }

void SignInPanel::RegisterTemplate() { RegisterPanel<SignInPanel>(CanvasLayer::Popup, Build); }

} // namespace holdout

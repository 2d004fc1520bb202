/*
 * Builds the supply popup: three meal cards under a banner, a bar for the stored energy and a
 * claim button in the footer. The cards are made from a table that runs in step with
 * SupplyPanel::kSupplyHours, so the hours shown are the ones the panel counts by. Build collects
 * the amount text of each card, the bar's fill and its text into the panel, which writes the
 * numbers when it refreshes.
 */
#include "meta/rewards/SupplyPanel.h"

#include "meta/rewards/RewardLooks.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

struct Meal {
    std::string_view name, picture;
    Tone tone;
};
// Sized by the supply hours and matched to them by index. With a fourth hour, the new entry here
// would be left blank until it is given a name and a picture.
constexpr Meal kMeals[SupplyPanel::kSupplyHours.size()] = {{"早餐", "rewards/supply_breakfast", Tone::Blue},
                                                           {"午餐", "rewards/supply_lunch", Tone::Gold},
                                                           {"晚餐", "rewards/supply_dinner", Tone::Purple}};

/// Answers the text of its amount.
Text& BuildMeal(Object& row, const Meal& meal, int hour) {
    // Three cards of 196 and two gaps of 14 take 616 of the popup's 700, so a further card would
    // not fit at this size.
    Object& card = Decal(row, "Meal", Sized({196, 300}), Toned(Theme::kSlab, meal.tone)).GetObject();
    Decal(card, "Glow", At({0, 4}, Vec2(186)), Theme::kGlow, kWhite.WithAlpha(0.5f));
    Picture(card, "Picture", At({0, 4}, Vec2(164)), meal.picture);
    // The hour is padded to two digits, so 6 reads as 06:00.
    Label(card, "Time", Band(Anchor::Top, -42, 44, 10), fmt::format("{} {:02}:00", meal.name, hour),
          Theme::kLabel.Size(32));
    Object& pill = Decal(card, "Amount", Band(Anchor::Bottom, 48, 50, 18), Theme::kPill).GetObject();
    // Left empty because the amount comes from the configuration, which RefreshUI reads.
    return Amount(pill, "Energy", Band(Anchor::Center, 0, 40), "icons/energy", "").text;
}

void Build(Object& root, SupplyPanel& panel) {
    const PopupParts popup =
        Popup(root, {.title = "后勤补给", .size = {700, 816}, .footer = 124}, {&panel, &SupplyPanel::OnClickClose});
    panel.body = popup.body;
    Banner(popup.content, "icons/side/supply", "一日三餐，准时送达", "按北京时间发放，没领的体力会存进仓库");

    Object& meals = Row(popup.content, "Meals", Band(Anchor::Top, -kBannerDepth - 166, 300), 14).GetObject();
    for (std::size_t i = 0; i < std::size(kMeals); ++i) {
        // Hour i goes with meal i.
        panel.claimEnergyCount.emplace_back(BuildMeal(meals, kMeals[i], SupplyPanel::kSupplyHours[i]));
    }

    const BarParts store = Bar(popup.content, "Store", At(Anchor::Bottom, {18, 64}, {560, 52}));
    // Hung on the left end of the bar, over its edge, and added after it so that it is drawn on
    // top.
    Picture(store.object, "Icon", At(Anchor::Left, {-6, 0}, Vec2(88)), "icons/energy");
    panel.energyFill = store.fill;
    panel.energyTotalCount = store.text;

    const ButtonParts claim = Slab(popup.footer, "Claim", Sized({300, 92}), {.tone = Tone::Green, .label = "领取"},
                                   {&panel, &SupplyPanel::OnClickClaim});
    panel.button = claim.button;
    panel.animationButtons = {claim.face, popup.close};
}

} // namespace

void SupplyPanel::RegisterTemplate() { RegisterPanel<SupplyPanel>(CanvasLayer::Popup, Build); }

} // namespace holdout

/*
 * Turns coins, diamonds and tickets into fragments and boxes. Limits are taken from the live
 * profile before each purchase, so earlier spending tightens later choices. Buttons have to be
 * scrolled into view first, which is why both public errands begin at the top of the list.
 */
#include "playtest/campaign/Errands.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/render/Screen.h"
#include "meta/shop/ShopPanel.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

// The value is the sign of the drag in y: a drag toward smaller y brings up what lies higher in
// the list.
enum Way { kUp = -1, kDown = 1 };

/// Drags the list along its margin until the target is well in view.
void ScrollTo(const std::string& target, Way way) {
    const Vec2 screen = Screen::Size(), from(20, screen.y / 2);
    // Being tappable is not enough, as a thin strip at the edge of the list may already be; more
    // than 40 units of height must show.
    const auto inView = [&] { return CanTap(target) && VisibleRect(Require(target)).Size().y > 40; };
    RepeatUntil(target + " is in view", inView, [&] {
        Drag(from, from + Vec2(0, static_cast<float>(way) * screen.y / 5));
        Wait(2);
    });
}

void ShowTop() {
    OpenTab("Shop");
    ScrollTo("ShopPanel/CheckTip", kUp);
}

int PriceOf(const PlayerData::DailyItemData& offer) { return offer.unitPrice * offer.count; }

// The price may take a tenth of the coins for a wanted item while upgrades lack coins, a third
// when they do not, and a fiftieth for an unwanted one. With 9000 coins that is 900, 3000 and 180.
bool IsWorthIt(const PlayerData::DailyItemData& offer) {
    const bool wanted =
        offer.gunId > 0 ? IsWanted(static_cast<GunName>(offer.gunId)) : IsWanted(static_cast<TowerName>(offer.towerId));
    // Small change buys anything, for the sake of the shopping task.
    const int share = wanted ? (CoinsLacking() > 0 ? 10 : 3) : 50;
    return !offer.purchased && PriceOf(offer) <= PlayerData::coin / share;
}

void BuyShownOffers() {
    // The number follows the slot order and counts skipped offers too, since it names the button.
    for (int number = 1; const auto& [slot, offer] : PlayerData::dailyShopItems) {
        if (IsWorthIt(offer)) Press(fmt::format("ShopPanel/RandomItem#{}", number));
        ++number;
    }
}

/// The largest pack of a row, for as long as it is wanted and can be paid.
void BuyPacks(std::string_view button, int price, const std::function<bool()>& wanted) {
    const std::string target = fmt::format("ShopPanel/{}#{}", button, ShopPanel::kPacksPerRow);
    RepeatUntil(
        "the packs are bought", [&] { return PlayerData::diamond < price || !wanted(); },
        [&] {
            ScrollTo(target, kDown);
            Press(target);
            TakeRewards();
        });
}

// The tickets must be a reference to the profile's own count: a copy would stay the same, and the
// loop would run into its limit.
void Draw(std::string_view box, const int& tickets) {
    RepeatUntil(
        "the tickets are used", [&] { return tickets == 0; },
        [&] {
            Press(fmt::format("ShopPanel/{}{}DrawButton", box, tickets >= ShopPanel::kTenDraw ? "Ten" : "Single"));
            TryTap("OpenBoxPanel/Skip");
            TakeRewards();
        });
}

} // namespace

void BuyOffers() {
    ShowTop();
    if (!PlayerData::dailyFreeDiamondClaimed) {
        Press("ShopPanel/FreeDiamond");
        TakeRewards();
    }
    BuyShownOffers();
    if (PlayerData::dailyFreeRefreshDailyShopTime <= 0) return;
    Press("ShopPanel/RefreshDailyItems");
    Pause();
    BuyShownOffers();
}

void OpenBoxes() {
    const BasicGameConfig& prices = GameConfig::Economy();
    ShowTop();
    // Coins come first, and the tickets get the diamonds that are left over.
    BuyPacks("BuyCoinByDiamondSupply", prices.buyCoinByDiamond_DiamondNum3, [] { return CoinsLacking() > 0; });
    BuyPacks("BuyAdvancedTicketSupply", prices.buyAdvancedTicketByDiamond_DiamondNum3, [] { return true; });
    // The packs have scrolled the list down, and Press waits for a button without scrolling to it.
    ShowTop();
    Draw("NormalTicket", PlayerData::normalTicket);
    Draw("AdvancedTicket", PlayerData::advancedTicket);
}

} // namespace holdout::playtest

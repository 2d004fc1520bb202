/*
 * Photographs the shop from top to bottom: the offers, the odds, two draws, the shop with
 * everything spent, and the lower shelves. The draws come before the spent state because they need
 * the tickets. Lower shelves come into view by dragging one control to the place of another.
 */
#include "data/PlayerData.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"
#include "playtest/gallery/Pictures.h"

namespace holdout::playtest {
namespace {

/// The lid is off by then.
constexpr double kBurstSeconds = 1.3;

// The second picture shows the reward popup over the shop. Closing it may take more than one tap,
// hence the loop.
void ShootDraw(Album& album, std::string_view button, const std::string& suffix) {
    Tap(button);
    album.Snap("OpenBoxPanel" + suffix, kBurstSeconds);
    WaitFor("GetRewardPanel/Close");
    album.Snap("ShopPanel-drawn" + suffix, 3);
    while (IsOpen("GetRewardPanel")) Tap("GetRewardPanel/Close");
}

/// With something bought, the free claims taken and no tickets left.
void ShootSpent(Album& album) {
    for (const char* control : {"RefreshDailyItems", "FreeDiamond", "RandomItem#2"}) {
        Tap(fmt::format("ShopPanel/{}", control));
        Wait(1);
    }
    // The tickets go only for the picture: with 30 and 4 held, UseTicket(30, 4) leaves none and
    // AddTicket(30, 4) returns them.
    const int normal = PlayerData::normalTicket, advanced = PlayerData::advancedTicket;
    PlayerData::treasureBoxPage_RareADDrawCount = 0;
    PlayerData::UseTicket(normal, advanced);
    album.Snap("ShopPanel-spent");
    PlayerData::AddTicket(normal, advanced);
}

} // namespace

void ShootShop(Album& album) {
    Tap("NavigationPanel/Shop");
    album.Snap("ShopPanel", 1);
    Tap("ShopPanel/CheckTip");
    album.Snap("ShopPanel-odds");
    Tap("ShopPanel/CloseTip");
    ShootDraw(album, "ShopPanel/NormalTicketTenDrawButton", "");
    ShootDraw(album, "ShopPanel/AdvancedTicketSingleDrawButton", "-advanced");
    ShootSpent(album);
    Drag("ShopPanel/Offers", "ShopPanel/Boxes");
    album.Snap("ShopPanel-supplies", 2);
    Drag("ShopPanel/Energy", "HeaderPanel/Diamond");
    album.Snap("ShopPanel-tickets", 2);
    Tap("NavigationPanel/Home");
    Wait(1);
}

} // namespace holdout::playtest

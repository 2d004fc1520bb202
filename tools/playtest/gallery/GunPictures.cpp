/*
 * Tours the gun tab: its list, a comparison, a card in mid-drag and another class of gun, and then
 * goes back home. Taps that no Snap follows get a wait of their own.
 */
#include "engine/platform/Input.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"
#include "playtest/gallery/Pictures.h"

namespace holdout::playtest {
namespace {

/// Carries a card most of the way to the character, and lets it drop back.
void ShootDrag(Album& album, std::string_view card) {
    using enum Input::PointerReport::Kind;
    // Both points are read before the press, as the card moves once it is held.
    const Vec2 from = Require(card).Position(), to = Require("GunPanel/Character").Position();
    Input::Report({Down, 0, from});
    // Goes 5% and then 30% of the way, with a frame after each report.
    for (const float along : {0.05f, 0.3f}) {
        Input::Report({Move, 0, Lerp(from, to, along)});
        Frame();
    }
    album.Snap("MaskPanel");
    // Releases at the starting point, not over the character, so the card is not dropped there.
    Input::Report({Up, 0, from});
    Wait(0.3);
}

} // namespace

void ShootGuns(Album& album) {
    Tap("NavigationPanel/Gun");
    album.Snap("GunPanel");
    Tap("GunPanel/Right");
    Wait(0.5);
    Tap("GunPanel/P80");
    album.Snap("GunPanel-compared", 1.2);
    ShootDrag(album, "GunPanel/SR_2M");
    Tap("GunPanel/DMR");
    Wait(0.7);
    Tap("GunPanel/VPO_102");
    album.Snap("GunPanel-marksman");
    Tap("GunPanel/Right");
    Wait(0.5);
    Tap("NavigationPanel/Home");
}

} // namespace holdout::playtest

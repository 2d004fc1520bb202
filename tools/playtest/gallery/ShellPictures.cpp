/*
 * Photographs overlays that are not tied to one screen. It calls their Show functions directly
 * instead of playing up to them, and short waits before SnapNow catch animations in midcourse.
 */
#include "engine/render/Screen.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Launch.h"
#include "playtest/gallery/Pictures.h"
#include "ui/FlyIconPanel.h"
#include "ui/GetRewardPanel.h"
#include "ui/SceneLoadingPanel.h"
#include "ui/TipPopup.h"

namespace holdout::playtest {

void ShootShell(Album& album) {
    using enum RewardType;
    GetRewardPanel::Show({{金币, 12000}, {钻石, 60}, {普通抽奖券, 2}, {高级抽奖券, 1}, {人物经验, 350}},
                         {{GunName::金色沙漠之鹰, 3}, {GunName::AK47, 12}, {GunName::巴雷特, 1}},
                         {{TowerName::晶核MK_II, 4}});
    Wait(1.6);
    album.SnapNow("GetRewardPanel-popping");
    album.Snap("GetRewardPanel", 3);
    Tap("GetRewardPanel/Close");

    OrderedMap<GunName, int> guns;
    for (const GunName gun : EnumValues<GunName>()) guns[gun] = ToInt(gun);
    GetRewardPanel::Show({}, guns, {{TowerName::捕兽夹, 2}, {TowerName::油桶路障, 5}, {TowerName::烤鸡诱饵, 1}});
    // This tap leaves the panel open: the picture and a second tap on the same button still
    // follow.
    Tap("GetRewardPanel/Close");
    album.Snap("GetRewardPanel-many");
    Tap("GetRewardPanel/Close");

    TipPopup::Show("体力不足", 2.5f);
    album.Snap("TipPopup", 0.3);
    Wait(2.5);

    const Vec2 screen = Screen::Size();
    // The icons fly from the middle of the screen to a point given in fractions of it: at 750x1334
    // from (375, 667) to about (75, 1281).
    FlyIconPanel::Show(screen * 0.5f, screen * Vec2(0.1f, 0.96f), FlyIconPanel::FlyIconType::金币, 10, {});
    Wait(0.5);
    album.SnapNow("FlyIconPanel");
    Wait(0.5);

    SceneLoadingPanel::Show({}, false);
    Wait(0.15);
    album.SnapNow("SceneLoadingPanel");
    WaitForScene();
}

} // namespace holdout::playtest

/*
 * Walks through the character, build, gun and home tabs and photographs them with their popups.
 * Each step taps what the one before has left on the screen, so the order matters. Profile changes
 * made for a picture come after the pictures that show the ordinary state. The gun's levels and
 * the equipped weapon are put back, while the filled codex stays as it is.
 */
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "playtest/driver/Hands.h"
#include "playtest/gallery/Pictures.h"

namespace holdout::playtest {
namespace {

constexpr double kSettleSeconds = 0.8;

// Waits by itself because the next step may be a Tap rather than a Snap, which brings its own
// wait.
void OpenTab(std::string_view tab) {
    Tap(fmt::format("NavigationPanel/{}", tab));
    Wait(kSettleSeconds);
}

void ShootCharacter(Album& album) {
    OpenTab("Character");
    album.Snap("CharacterPanel");
    Tap("CharacterPanel/Tips");
    album.Snap("CharacterPanel-tips");
    Tap("CharacterPanel/CloseTips");
    Tap("CharacterPanel/Upgrade");
    // Short enough to catch the upgrade in motion; the 2 seconds after the picture let it play out
    // before the next tab.
    Wait(0.35);
    album.SnapNow("CharacterPanel-upgrading");
    Wait(2);
}

void ShootTowers(Album& album) {
    OpenTab("Build");
    album.Snap("BuildPanel");
    Tap("BuildPanel/捕兽夹");
    album.Snap("BuildPanel-locked");
    Tap("BuildPanel/Right");
    Wait(kSettleSeconds);
    Tap("BuildPanel/赤铜MK_I");
    album.Snap("BuildPanel-turret");
    Tap("BuildPanel/Upgrade");
    album.Snap("TowerInfoPanel");
    Tap("TowerInfoPanel/Close");
    Tap("BuildPanel/Defense");
    Wait(kSettleSeconds);
    Tap("BuildPanel/油桶路障");
    album.Snap("BuildPanel-defense");
}

void ShootGunUpgrade(Album& album) {
    OpenTab("Gun");
    Tap("GunPanel/UpgradeGun");
    album.Snap("GunInfoPanel");
    Tap("GunInfoPanel/Close");

    const GunName equipped = PlayerData::equalmentWeapon, longest = GunName::Mini14;
    // The levels still missing to the top, kept so that they can be taken off again: from level 3
    // to a top of 10 this is 7, and -7 follows at the end.
    const int levels = GameConfig::GetGunData(longest)->gunLevelDatas.back().level - PlayerData::gunLevels[longest];
    PlayerData::AddGunProgress(longest, 0, levels);
    PlayerData::SetEqualmentWeapon(longest);
    Tap("GunPanel/UpgradeGun");
    album.Snap("GunInfoPanel-max");
    Tap("GunInfoPanel/Close");
    OpenTab("Character");
    album.Snap("CharacterPanel-rifle");
    PlayerData::SetEqualmentWeapon(equipped);
    PlayerData::AddGunProgress(longest, 0, -levels);
}

} // namespace

void ShootGrowth(Album& album) {
    ShootCharacter(album);
    ShootTowers(album);
    ShootGunUpgrade(album);
    OpenTab("Home");
    for (const std::string popup : {"Codex", "Setting"}) {
        Tap("HomePanel/" + popup);
        album.Snap(popup + "Panel");
        Tap(popup + "Panel/Close");
    }
    // Must follow the loop above, whose CodexPanel picture shows the list before every kind is
    // marked.
    PlayerData::AutoCheckZombieList(EnumValues<ZombieName>());
    Tap("HomePanel/Codex");
    album.Snap("CodexPanel-complete");
    Tap("CodexPanel/Close");
}

} // namespace holdout::playtest

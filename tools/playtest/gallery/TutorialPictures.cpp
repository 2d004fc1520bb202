/*
 * Replays the tutorial on a profile that has finished it. The starter gun is set back to its
 * fragments at level 0, both completion flags are cleared, and OnFirstFrame is called by hand to
 * send the player into the first lesson. The battle lesson has to be won, as its last tap is on
 * the level's result, and the home lesson follows from there. Gun, weapon and level are saved
 * beforehand and restored at the end.
 */
#include "data/PlayerData.h"
#include "playtest/bot/Bot.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Launch.h"
#include "playtest/driver/Sight.h"
#include "playtest/gallery/Pictures.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

constexpr GunName kGun = PlayerData::kStartPackGun;

void SetGun(int fragments, int level) {
    // AddGunProgress takes differences: to reach 10 fragments from 30 it is given -20.
    PlayerData::AddGunProgress(kGun, fragments - PlayerData::gunFragment[kGun], level - PlayerData::gunLevels[kGun]);
}

void ShootStep(Album& album, int step) {
    album.Snap(fmt::format("TurorialPanel-{}", step));
    Tap(fmt::format("TurorialPanel/Step{}", step));
}

void ShootBattleLesson(Album& album) {
    for (const int step : {1, 2, 3}) ShootStep(album, step);
    Tap("GamePanel/NextRound");
    // The round has to play out before this step shows, hence the long limit.
    WaitFor("TurorialPanel/Step4", 120);
    Wait(1);
    for (const int step : {4, 5}) ShootStep(album, step);
    Fight();
    WaitFor("LevelCompletePanel/Confirm");
    Tap("LevelCompletePanel/Confirm");
    WaitForScene();
}

void ShootHomeLesson(Album& album) {
    album.Snap("TurorialPanel-6-tab");
    Tap("TurorialPanel/GunIcon");
    album.Snap("TurorialPanel-6-unlock");
    Tap("GunPanel/MAC10");
    album.Snap("TurorialPanel-6-equip");
    Drag("GunPanel/MAC10", "GunPanel/Character");
    ShootStep(album, 7);
}

} // namespace

// The gallery's player is long past the tutorial: he is sent back to it, and gets his gun and his level back after.
void ShootTutorial(Album& album) {
    const int fragments = PlayerData::gunFragment[kGun], gunLevel = PlayerData::gunLevels[kGun];
    const GunName equipped = PlayerData::equalmentWeapon;
    const LevelName level = PlayerData::currentLevel;
    SetGun(PlayerData::kStartPackFragments, 0);
    PlayerData::SetTutorial1Completed(false);
    PlayerData::SetTutorial2Completed(false);
    UIManager::Instance()->OnFirstFrame();
    WaitForScene();

    ShootBattleLesson(album);
    ShootHomeLesson(album);

    // The difference is taken from whatever the lesson left, so the unlocking done there is undone
    // as well.
    SetGun(fragments, gunLevel);
    PlayerData::SetEqualmentWeapon(equipped);
    PlayerData::SetCurrentLevel(level);
    Tap("GunPanel/Left");
    Tap("NavigationPanel/Home");
}

} // namespace holdout::playtest

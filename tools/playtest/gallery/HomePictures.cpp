/*
 * Photographs the home screen as it stands, with its reward popup, on hard, while sliding to the
 * next level and at a half-finished level, and then selects the first level again.
 */
#include "data/PlayerData.h"
#include "playtest/driver/Hands.h"
#include "playtest/gallery/Pictures.h"

namespace holdout::playtest {
namespace {

// Taps Home after changing the profile, so that the screen is shown anew with the chosen level on
// Easy.
void ReopenAt(LevelName level) {
    PlayerData::SetCurrentLevel(level);
    PlayerData::SetCurrentDifficulty(Difficulty::Easy);
    Tap("NavigationPanel/Home");
    Wait(0.5);
}

} // namespace

void ShootHome(Album& album) {
    const LevelName selected = PlayerData::currentLevel;
    album.Snap("HomePanel");

    Tap("HomePanel/HardReward");
    album.Snap("LevelRewardPanel");
    Tap("LevelRewardPanel/Close");

    Tap("HomePanel/Difficulty");
    Tap("HomePanel/Difficulty");
    Wait(0.5);
    Tap("HomePanel/HardReward");
    album.Snap("HomePanel-hard");
    Tap("HomePanel/CloseTipPanel");

    Tap("HomePanel/NextLevel");
    // Kept short to catch the level change in motion.
    Wait(0.1);
    album.SnapNow("HomePanel-moving");

    constexpr LevelName kFrontier = LevelName::第十三关;
    // Progress and the claimed reward are written before reopening, so the screen shows them.
    PlayerData::UpdateHighestRound(kFrontier, Difficulty::Easy, 5, 8);
    PlayerData::MarkLevelRewardClaimed(kFrontier, Difficulty::Easy, PassLevelType::进度10);
    ReopenAt(kFrontier);
    album.Snap("HomePanel-frontier");
    ReopenAt(selected);
}

} // namespace holdout::playtest

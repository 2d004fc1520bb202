#pragma once

#include "data/Enums.h"
#include "playtest/driver/Launch.h"

namespace holdout::playtest {

/// Made-up points of a career, for looking at screens and testing them. The campaign uses none of these.
enum class Stage {
    Empty,    ///< A new player, who goes straight into the tutorial.
    Beginner, ///< The start pack only, and both tutorials behind him.
    MidGame,  ///< Twelve levels cleared, half the guns, and something to claim and upgrade on every screen.
    Rich,     ///< Every level cleared, everything owned, and more to spend than there is to buy.
};

/// Launches, makes up the profile behind the boot screen, and waits for the game's first screen.
void LaunchAt(Stage stage, const Options& options = {});

/// From the home screen straight into a level, locked or not, and for no energy.
void StartBattle(LevelName level, Difficulty difficulty = Difficulty::Easy);

} // namespace holdout::playtest

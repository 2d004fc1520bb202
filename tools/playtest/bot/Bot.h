#pragma once

namespace holdout::playtest {

/// Plays the running battle until a result screen opens, and answers whether it was won. Throws a `Failure` when no
/// battle runs or it does not end.
///
/// The bot has the joystick and taps, and decides six times a second. It knows the map's obstacles; of zombies, poison
/// and tower cells it knows only what is or has been in the camera's view. It builds, upgrades, calls the wave, keeps
/// its distance and picks cards, and watches no videos.
bool Fight();

/// Plays as `Fight` does, but for so many seconds at most.
void FightFor(double seconds);

/// Calls the waves and takes the cards, but never moves or builds.
bool StandStill();

} // namespace holdout::playtest

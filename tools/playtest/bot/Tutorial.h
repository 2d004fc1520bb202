#pragma once

namespace holdout::playtest {

/// Takes a new player, by taps alone, from wherever `Launch` has left him through the tutorial battle and the lesson at
/// home, and leaves him on the home tab with the start pack's gun in hand. What the profile has behind it is left out.
/// Throws a `Failure` when the battle is lost or a step does not come.
void PlayTutorial();

} // namespace holdout::playtest

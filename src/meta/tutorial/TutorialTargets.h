#pragma once

#include "framework/Engine.h"

/// Where the things that the guide points at are now, in screen points. Empty for one that does not show.
namespace holdout::TutorialTargets {

Rect Stick();
/// The character in battle, with some room round him.
Rect Survivor();
/// The free tower cell nearest to the middle of the screen.
Rect BuildCell();
Rect NextRoundButton();
Rect BonusCards();
Rect GunTab();
/// The start pack's gun, while its card lies in the rack.
Rect GunCard();
/// The character on the gun screen.
Rect Character();

} // namespace holdout::TutorialTargets

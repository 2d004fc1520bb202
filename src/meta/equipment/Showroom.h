// What the gun, tower and character tabs share.
#pragma once

#include "engine/gui/SkeletonGraphic.h"
#include "framework/Engine.h"

namespace holdout::Showroom {

/// The column between the header and the navigation bar: 730 wide and at least 1068 high.
Object& Page(Object& root);

/// A lit pedestal in the part of the page above `bottom`. Laid out for `height`, it grows on taller screens.
/// What stands on it goes into the object returned, which is centred, with its feet at `floorY`.
Object& Pedestal(Object& page, float bottom, float height, float floorY);

/// Puts the equipped gun, idling, into the character's hands. Nothing for a null graphic or a gun without a skeleton.
void ShowEquippedGun(SkeletonGraphic* graphic);

} // namespace holdout::Showroom

// What the gun, tower and character tabs and their popups share.
#pragma once

#include "engine/gui/SkeletonGraphic.h"
#include "framework/Engine.h"

namespace holdout::Showroom {

/// The column between the header and the navigation bar: 730 wide and at least 1068 high.
Object& Page(Object& root);

/// A lit pedestal in the part of the page above `bottom`. Laid out for `height`, it grows on taller screens.
/// What stands on it goes into the object returned, which is centred, with its feet at `floorY`.
Object& Pedestal(Object& page, float bottom, float height, float floorY);

struct PortraitParts {
    Object& body;
    SkeletonGraphic& gun;
};
/// The character, idling, with a gun's grip at `grip` on its body.
PortraitParts Portrait(Object& parent, Vec2 offset, Vec2 grip);

/// The caption of a row of numbers.
struct Attribute {
    std::string_view icon, label;
};
inline constexpr Attribute kGunAttributes[]{{"icons/stat/type", "类型"},       {"icons/bonus/damage", "伤害"},
                                            {"icons/bonus/fire_rate", "射速"}, {"icons/bonus/range", "射程"},
                                            {"icons/bonus/accuracy", "精准"},  {"icons/bonus/penetration", "穿透"},
                                            {"icons/bonus/magazine", "弹匣"},  {"icons/bonus/reload", "换弹"}};

/// Puts the equipped gun, idling, into the character's hands. Nothing for a null graphic or a gun without a skeleton.
void ShowEquippedGun(SkeletonGraphic* graphic);

} // namespace holdout::Showroom

// Pieces of layout that the reward popups and the tasks share.
#pragma once

#include "ui/kit/Kit.h"

namespace holdout::Kit {

/// An icon whose size and scale the rules set, on a stage that brings it to the size of its tile.
Image& StagedIcon(Object& tile, Vec2 offset, float scale);
/// Dims a whole tile and puts a tick on it. Inactive at first.
Image& ClaimedVeil(Object& tile, float tickSize);
/// A sand strip along the top of a popup's inset: a picture, a headline and a note under it.
void Banner(Object& content, std::string_view picture, std::string_view headline, std::string_view note);
/// From the top of the inset to the lower edge of its banner.
inline constexpr float kBannerDepth = 148;

} // namespace holdout::Kit

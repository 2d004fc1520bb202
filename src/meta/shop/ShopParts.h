// What the shop's screen and its two kinds of cell share.
#pragma once

#include "data/Catalogues.h"
#include "engine/gui/Button.h"

namespace holdout::Shop {

/// An empty catalogue while the real one is missing.
const UISprites& Sprites();
void PlayPurchaseSound();
/// Squeezes the button and lets it spring back to `rest`. Nothing for a null one.
void PlayBuyAnimation(const Button* button, Vec2 rest);
/// Shows or hides a part together with its parent: a stamp with its veil, a mark with its place in a row.
void ShowWithHolder(const Component& part, bool shown);

} // namespace holdout::Shop

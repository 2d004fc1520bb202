// What the shop's screen and its two kinds of cell share.
#pragma once

#include "engine/gui/Button.h"
#include "framework/Engine.h"

namespace holdout::Shop {

void PlayPurchaseSound();
/// Squeezes the button and lets it spring back to `rest`. Nothing for a null one.
void PlayBuyAnimation(const Button* button, Vec2 rest);
/// Shows or hides a part together with its parent: a stamp with its veil, a mark with its place in a row.
void ShowWithHolder(const Component& part, bool shown);

} // namespace holdout::Shop

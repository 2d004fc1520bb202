#pragma once

namespace holdout::playtest {

/// Taps the most promising card of the open choice, by its colour and its text. Nothing while none can be tapped.
void TakeBestCard();

} // namespace holdout::playtest

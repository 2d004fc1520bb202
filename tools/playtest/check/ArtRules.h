#pragma once

#include <string>
#include <vector>

namespace holdout {

/// Appends a line for each skeleton that does not load or lacks an animation that the game plays, each picture that
/// is a copy of another, and each character of the tables that the font cannot show.
void CheckArt(std::vector<std::string>& problems);

} // namespace holdout

#pragma once

namespace holdout {

/// Tells the panel manager how to open the home screens and the tutorial. Before the manager's first frame.
void InstallHomeScreens();

} // namespace holdout

#pragma once

namespace holdout {

/// The shell's panels and the reward cell. Before the configuration is loaded and the panel manager is created.
void RegisterUiTemplates();

} // namespace holdout

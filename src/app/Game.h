#pragma once

namespace holdout {

/// Registers the templates and the three scenes, joins the layers' seams and requests the boot scene. Once a process.
void SetUpGame();

} // namespace holdout

#pragma once

namespace holdout {

/// Registers the battle's panels and the bonus card, and the loader of the bonus pools. It reads no file, and must run
/// before the configuration is loaded.
void RegisterBattleScreenTemplates();

} // namespace holdout

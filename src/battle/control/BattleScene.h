#pragma once

namespace holdout {

/// Registers every template of the battle. It reads no file, and must run before the configuration is loaded.
void RegisterBattleTemplates();

/// Makes the objects of the scene "Game". The battle starts with the scene's first frame.
void BuildBattleScene();

} // namespace holdout

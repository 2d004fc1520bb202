#pragma once

// The levels as templates. docs/levels.md describes their files.

#include <memory>
#include <string>
#include <string_view>

#include "battle/map/LevelMap.h"

namespace holdout {

/// Levels are numbered from 0, the tutorial, to this.
inline constexpr int kLastLevel = 50;

/// Registers "Map/level00" and the rest. Each reads its file when it is first needed.
void RegisterMapTemplates();

/// Registers a map made in code, or replaces the one of that name. Obstacles without a sprite get one of the theme.
const Template& RegisterMap(std::string name, Qovi::Game::LevelData data, std::string_view theme = "street");

/// The level that a map template plays. Null when its file is missing or malformed, and for any other template.
std::shared_ptr<const LevelMap> FindLevel(const Template* map);

/// 0 where `FindLevel` finds none. It instantiates nothing.
int LevelRoundCount(const Template* map);

} // namespace holdout

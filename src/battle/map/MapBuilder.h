#pragma once

#include "battle/map/LevelMap.h"

namespace holdout {

/// Makes all that is seen of a level under `root`, which lies at the world's origin; it needs no battle around it.
/// A level always looks the same, and the shared random generator is left alone.
void BuildMapPicture(Object& root, const LevelMap& level);

/// Makes the solid obstacles, the borders and the camera's range under `root`.
void BuildMapColliders(Object& root, const Qovi::Game::LevelData& data);

/// The map with the margin that the camera may show. The picture covers it and more.
Rect MapCameraRange(Vec2i mapSize);

} // namespace holdout

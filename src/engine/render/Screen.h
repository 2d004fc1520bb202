#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

/// The picture that the game fills. A screen point is a pixel of it, from its lower left corner.
namespace engine::Screen {

/// What layouts are made for. Other shapes show more of one direction, never less.
inline constexpr Vec2 kReferenceSize{750, 1334};

/// The reference size until it is set.
Vec2i Size();
void SetSize(Vec2i size);
/// Screen points to a unit of the reference size.
float Scale();

/// Draws the scene as it stands, without a window if there is none. False, with an error line, without graphics.
bool Draw();
/// Of the last drawing.
int DrawCalls();
/// Draws, and answers the pixels, top row first; empty on failure.
std::vector<Pixel> Capture();
/// Draws, and writes a PNG.
bool SavePicture(const std::filesystem::path& file);

} // namespace engine::Screen

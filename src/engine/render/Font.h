#pragma once

#include <string_view>

/// The game's one typeface. Sizes and results are in the caller's units; measuring needs no graphics device.
namespace engine::Font {

bool HasGlyph(char32_t character);
/// How far the pen moves.
float Advance(char32_t character, float size);
/// From the middle of a line of text down to its baseline, such that Chinese characters look centred.
float BaselineDrop(float size);

} // namespace engine::Font

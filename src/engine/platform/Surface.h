#pragma once

#include "engine/platform/Window.h"

struct SDL_Window;

/// The process's one OpenGL ES 3 context and what it draws on. Once opened it lasts until the process ends.
/// Opening throws `std::runtime_error` with what is missing.
namespace engine::Surface {

void OpenWindow(const WindowOptions& options);
/// A context with nothing to show, which needs no display.
void OpenOffscreen();

/// Null off screen.
SDL_Window* Window();
/// Of the window. On a dense display that is more than the size which its events count in.
Vec2i PixelSize();

/// Where the lower left corner of the picture goes on a surface of that size.
inline Vec2i PictureOrigin(Vec2i surface, Vec2i picture) { return (surface - picture) / 2; }

} // namespace engine::Surface

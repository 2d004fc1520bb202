#include "engine/platform/Surface.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/Screen.h"

namespace engine::Surface {
namespace {

constexpr Vec2i kSmallestWindow{225, 400};
/// Of the desktop's free height; the rest is for the title bar.
constexpr float kDesktopShare = 0.92f;

SDL_Window* s_window = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
}

SDL_Window* CreateWithContext(const char* title, Vec2i size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) Fail("OpenGL ES 3.0 is not available");
    return window;
}

Vec2i FitToDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kReferenceSize;
    const float scale = std::min(1.f, static_cast<float>(desktop.h) * kDesktopShare / Screen::kReferenceSize.y);
    return Screen::kReferenceSize * scale;
}

} // namespace

void OpenWindow(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a missing driver would end the process inside Xlib before we could say what is wrong.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    StartVideo();
    // Without a display SDL falls back on a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
    }
    const Vec2i size = options.size.value_or(FitToDesktop());
    s_window = CreateWithContext(options.title.c_str(), size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(s_window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // Otherwise an input method takes the letter keys for itself.
    SDL_StopTextInput();
}

void OpenOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    CreateWithContext("", Vec2i(1), 0);
}

SDL_Window* Window() { return s_window; }

Vec2i PixelSize() {
    Vec2i size(0);
    SDL_GL_GetDrawableSize(s_window, &size.x, &size.y);
    return size;
}

} // namespace engine::Surface

#include "engine/platform/Window.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Surface.h"
#include "engine/platform/WindowInput.h"
#include "engine/render/Atlas.h"
#include "engine/render/Device.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Height over width of the tallest picture, that of the longest phones.
constexpr float kTallestShape = 21.f / 9;
/// While the application is out, it wakes this often to see whether a signal has come.
constexpr int kIdleWakeMilliseconds = 250;

std::atomic<bool> s_interrupted = false;

void FitPictureToWindow() {
    const Vec2 window = Surface::PixelSize();
    const float widest = std::ceil(window.y * Screen::kReferenceSize.x / Screen::kReferenceSize.y);
    Screen::SetSize(Vec2(std::min(window.x, widest), std::min(window.y, window.x * kTallestShape)));
}

void Present() {
    if (Screen::Draw()) SDL_GL_SwapWindow(Surface::Window());
}

void SetIcon(const Sprite& sprite) {
    const Vec2i size = sprite.Size();
    std::vector<Pixel> pixels = sprite.texture->ReadPixels(sprite.rect.min, size);
    if (pixels.empty()) return;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(Surface::Window(), icon);
    SDL_FreeSurface(icon);
}

bool Open(const WindowOptions& options) {
    // Each of these says for itself what is missing.
    if (!Atlas::Get().loaded || !Font::HasGlyph(U'0')) return false;
    try {
        Surface::OpenWindow(options);
    } catch (const std::runtime_error& error) {
        Log::Error("The window cannot be opened: {}", error.what());
        return false;
    }
    if (!Device::Get()) return false;

    if (const Sprite* icon = options.iconSprite.empty() ? nullptr : Sprite::Get(options.iconSprite)) SetIcon(*icon);
    SDL_ShowWindow(Surface::Window());
    FitPictureToWindow();
    return true;
}

/// Runs frames at the target rate, and none while the window is out of focus or minimised.
class FrameLoop {
public:
    void Run() {
        while (!Application::QuitRequested() && !s_interrupted) {
            SDL_Event event;
            if (Application::IsOut() && SDL_WaitEventTimeout(&event, kIdleWakeMilliseconds)) Handle(event);
            while (SDL_PollEvent(&event)) Handle(event);

            if (!Application::IsOut()) {
                RunFrame();
            } else if (_damaged) {
                Present();
            }
            _damaged = false;
        }
    }

private:
    void RunFrame() {
        const Clock::time_point now = Clock::now();
        Application::RunFrame(std::chrono::duration<float>(now - _lastFrame).count(), _present);
        _lastFrame = now;

        // A late frame is made up for by the next, but no debt beyond that is kept.
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(Application::TargetFrameRate(), 1);
        _nextFrame = std::max(_nextFrame + period, Clock::now() - period);
        std::this_thread::sleep_until(_nextFrame);
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            Application::RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindow(event.window);
        } else if (!Application::IsOut()) {
            _input.Handle(event);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: _minimised = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: FitPictureToWindow(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: _damaged = true; break;
        default: break;
        }
        const bool out = !_focused || _minimised;
        if (out && !Application::IsOut()) {
            _input.Cancel();
            Application::GoOut();
        } else if (!out && Application::IsOut()) {
            Application::ComeBack();
            _lastFrame = _nextFrame = Clock::now();
        }
    }

    const Action _present = [] { Present(); };
    WindowInput _input;
    Clock::time_point _lastFrame = Clock::now(), _nextFrame = _lastFrame;
    bool _focused = true; ///< Until told otherwise: without a window manager, no focus event ever comes.
    bool _minimised = false;
    bool _damaged = false; ///< The picture needs drawing even though no frames run.
};

} // namespace

bool RunInWindow(const WindowOptions& options) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { s_interrupted = true; });
    if (!Open(options)) return false;
    FrameLoop().Run();
    Application::Quit();
    return true;
}

} // namespace engine

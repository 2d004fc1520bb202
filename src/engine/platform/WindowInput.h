#pragma once

#include <vector>

#include "engine/platform/Input.h"

union SDL_Event;

namespace engine {

/// Turns the window's mouse, touch and key events into reports to `Input`.
class WindowInput {
public:
    void Handle(const SDL_Event& event);
    /// Lets go of everything that is held.
    void Cancel();

private:
    void HandleMouse(Input::PointerReport::Kind kind, Vec2i position);
    void HandleFinger(Input::PointerReport::Kind kind, const SDL_Event& event);

    struct Finger {
        std::int64_t id;
        int pointer;
    };
    std::vector<Finger> _fingers;
    bool _mouseDown = false;
};

} // namespace engine

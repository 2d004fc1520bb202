/*
 * Turns SDL events into points on the picture and reports them to Input. A press is followed only
 * if it starts on the picture; after that its moves and its release are reported wherever they
 * land. The mouse is pointer 0 and fingers count from 1, so the two can be down together. A key
 * event only prompts a fresh look at the whole keyboard state.
 */
#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include "engine/platform/Surface.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using Kind = Input::PointerReport::Kind;

constexpr int kMousePointer = 0;

/// From a fraction of the window, counted from its upper left corner.
Vec2 ToScreenPoint(Vec2 fraction) {
    const Vec2i surface = Surface::PixelSize();
    // SDL counts y downwards and the picture upwards. With a surface of 1000 x 800 and a picture
    // of 400 x 800 the margin is 300, so the fraction (0.5, 0.25) gives (500, 600) - (300, 0) =
    // (200, 600).
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(surface) - Vec2(Surface::PictureOrigin(surface, Screen::Size()));
}

Vec2 HeldDirection() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // Two keys for the same direction count once, and opposite directions held together give 0.
    const auto held = [&](SDL_Scancode letter, SDL_Scancode arrow) { return keys[letter] || keys[arrow] ? 1.f : 0.f; };
    return {held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
            held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
}

} // namespace

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        HandleMouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, {event.button.x, event.button.y});
        break;
    case SDL_MOUSEMOTION: HandleMouse(Kind::Move, {event.motion.x, event.motion.y}); break;
    case SDL_FINGERDOWN: HandleFinger(Kind::Down, event); break;
    case SDL_FINGERMOTION: HandleFinger(Kind::Move, event); break;
    case SDL_FINGERUP: HandleFinger(Kind::Up, event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Input::SetKeyDirection(HeldDirection()); break;
    default: break;
    }
}

void WindowInput::Cancel() {
    _mouseDown = false;
    _fingers.clear();
    Input::CancelAll();
}

void WindowInput::HandleMouse(Kind kind, Vec2i position) {
    Vec2i window(1);
    SDL_GetWindowSize(Surface::Window(), &window.x, &window.y);
    const Vec2 point = ToScreenPoint((Vec2(position) + 0.5f) / Vec2(window));
    if (kind == Kind::Down) _mouseDown = Rect{Vec2(0), Screen::Size()}.Contains(point);
    if (_mouseDown) Input::Report({kind, kMousePointer, point});
    // Cleared after the report, or the release itself would not get through.
    if (kind == Kind::Up) _mouseDown = false;
}

void WindowInput::HandleFinger(Kind kind, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const Vec2 point = ToScreenPoint({touch.x, touch.y});
    auto finger = std::ranges::find(_fingers, touch.fingerId, &Finger::id);
    if (finger == _fingers.end()) {
        // Fingers on a touchpad are not on the picture.
        if (kind != Kind::Down || SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) return;
        // One above the newest finger's number. Erasing keeps the list in rising order, so no
        // number is in use twice: with 1 and 3 down the next is 4.
        const int pointer = (_fingers.empty() ? kMousePointer : _fingers.back().pointer) + 1;
        finger = _fingers.insert(finger, {touch.fingerId, pointer});
    }
    Input::Report({kind, finger->pointer, point});
    if (kind == Kind::Up) _fingers.erase(finger);
}

} // namespace engine

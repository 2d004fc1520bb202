#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct WindowOptions {
    std::string title;
    std::string iconSprite;
    std::optional<Vec2i> size; ///< Otherwise the reference shape, fitted to the desktop.
};

/// Opens a window and drives the `Application` until it is closed, interrupted or asked to quit.
/// False, with an error line that says what is missing, when there is no display, no graphics or no atlas.
bool RunInWindow(const WindowOptions& options);

} // namespace engine

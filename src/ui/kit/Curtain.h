#pragma once

#include "engine/gui/Graphic.h"
#include "framework/Engine.h"

namespace holdout {

/// Covers its rectangle with its colour, but for an oval hole. The hole is for the eye only: it changes no hit.
class Curtain final : public Graphic {
public:
    /// The hole fills this object's rectangle, wherever that moves and however it is scaled, while it is active.
    Ref<Object> hole;

    void Paint(Painter& painter, Color tint) override;
};

} // namespace holdout

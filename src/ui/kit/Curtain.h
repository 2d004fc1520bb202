#pragma once

#include "engine/gui/Graphic.h"
#include "framework/Engine.h"

namespace holdout {

/// Covers its rectangle with its colour, but for a hole. The hole is for the eye only: it changes no hit.
class Curtain final : public Graphic {
public:
    /// An oval that fills this object's rectangle, wherever that moves and however it is scaled, while it is active.
    Ref<Object> hole;

    /// Makes the hole the inside of a `Theme::kRing`, whose line hides the edge.
    void OpenInside(Object& ring);

    void Paint(Painter& painter, Color tint) override;

private:
    bool _isRing = false;
};

} // namespace holdout

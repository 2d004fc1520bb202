#pragma once

#include "engine/gui/CanvasPart.h"
#include "engine/render/Material.h"

namespace engine {

/// Something drawn in its object's rectangle on a canvas. Disabled, it neither shows nor catches input.
class Graphic : public CanvasPart {
public:
    Color color;
    Material material;
    /// Set by default on images only.
    bool catchesInput = false;

    bool CatchesInput() const final { return catchesInput; }
};

} // namespace engine

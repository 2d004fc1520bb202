#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace engine {

class Painter;

/// What an object of a canvas hands down to its children.
struct CanvasState {
    Color tint;
    bool interactable = true;
    bool blocksInput = true;
    bool clips = false; ///< Of this object alone: it cuts what is below it to its rectangle.
};

/// Base of the components that a canvas consults on its way down the tree.
class CanvasPart : public Component {
public:
    virtual void Modify(CanvasState& /*state*/) const {}
    virtual void Paint(Painter& /*painter*/, Color /*tint*/) {}
    /// Whether a pointer stops at the object's rectangle.
    virtual bool CatchesInput() const { return false; }

    /// The state that holds on an object, from the root down.
    static CanvasState StateOf(const Object& object);
};

/// Fades everything below its object, or switches its input off.
class CanvasGroup final : public CanvasPart {
public:
    float alpha = 1;
    /// When clear, pointers still stop here, but nothing hears them.
    bool interactable = true;
    /// When clear, pointers pass through.
    bool blocksInput = true;

    void Modify(CanvasState& state) const override {
        state.tint.a *= Clamp01(alpha);
        state.interactable &= interactable;
        state.blocksInput &= blocksInput;
    }
};

/// Cuts the drawing and the hits of its object's children to the object's upright rectangle.
class RectClip final : public CanvasPart {
public:
    void Modify(CanvasState& state) const override { state.clips = true; }
};

} // namespace engine

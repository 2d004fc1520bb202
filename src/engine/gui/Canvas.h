#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace engine {

/// Draws the graphics below its object, each parent before its children.
class Canvas final : public Renderer {
public:
    enum class Space {
        /// Covers the screen and takes the pointer. It is at least the reference size, its local origin is its centre
        /// and its world positions are screen points.
        Screen,
        /// Seen by the camera, one canvas unit to a world unit. Takes no input.
        World,
    };

    explicit Canvas(Space space = Space::Screen);

    /// Refills `hits` with the objects that catch input at a screen point, top-most first.
    static void Raycast(Vec2 point, std::vector<Object*>& hits);
    /// The first of them.
    static Object* Raycast(Vec2 point);
    /// What clipping leaves of an object's world rectangle; empty when it is inactive or faded out.
    static Rect VisibleRect(const Object& object);
    /// Fits the screen canvases and brings every layout up to date. Drawing, ray casts and the end of each frame do
    /// it; call it to read a position that has only just changed.
    static void Refresh();

    void Draw(Painter& painter) override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void FitScreen();

    Space _space;
};

} // namespace engine

#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace engine {

class Collider;

/// Shows the world around its object.
class Camera final : public Component {
public:
    /// The live camera, if there is one.
    static Camera* Main();

    /// World units across a screen of the reference shape.
    float viewWidth = 12;
    Color background = kBlack;

    Rect View() const;
    /// From the world to screen points.
    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const;

    void OnEnable() override;
    void OnDisable() override;
};

/// Moves its camera after a target; the first frame jumps there.
class CameraFollow final : public Component {
public:
    Ref<Object> target;
    /// Seconds in which about two thirds of the distance are made up.
    float lag = 0.12f;

    void OnLateUpdate() override;

private:
    bool _arrived = false;
};

/// Keeps its camera's view inside a collider's bounds, centred where the view is the larger. Add it after the follow.
class CameraConfiner final : public Component {
public:
    Ref<Collider> boundingShape;

    void OnLateUpdate() override;
};

} // namespace engine

/*
 * Keeps the enabled cameras in the order of enabling and treats the last as the main one, so
 * disabling it hands the role back to the one before.
 */
#include "engine/render/Camera.h"

#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using LiveCameras = std::vector<Camera*>;

float PointsPerUnit(const Camera& camera) { return Screen::kReferenceSize.x * Screen::Scale() / camera.viewWidth; }

} // namespace

Camera* Camera::Main() {
    const auto& live = Immortal<LiveCameras>();
    return live.empty() ? nullptr : live.back();
}

Rect Camera::View() const { return Rect::Around(GetObject().Position(), Vec2(Screen::Size()) / PointsPerUnit(*this)); }

Affine Camera::ToScreen() const {
    const float scale = PointsPerUnit(*this);
    return Affine::From(-View().min * scale, 0, Vec2(scale));
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return ToScreen().Point(world); }

void Camera::OnEnable() { Immortal<LiveCameras>().push_back(this); }
void Camera::OnDisable() { std::erase(Immortal<LiveCameras>(), this); }

void CameraFollow::OnLateUpdate() {
    if (!target) return;
    // Easing that does not depend on the frame rate: with a lag of 0.12, one step of 0.12 s covers
    // 1 - 1/e, about 0.63 of the way to a resting target, and so do two steps of 0.06 s.
    const float share = _arrived && lag > 0 ? 1 - std::exp(-Time::Delta() / lag) : 1;
    GetObject().SetPosition(Lerp(GetObject().Position(), target->Position(), share));
    _arrived = true;
}

} // namespace engine

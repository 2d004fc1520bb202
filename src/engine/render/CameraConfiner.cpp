/*
 * Limits where the view's centre may be, so that its edges stay within the bounds.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraConfiner::OnLateUpdate() {
    const Camera* camera = GetObject().Get<Camera>();
    if (!camera || !boundingShape) return;

    const Rect bounds = boundingShape->Bounds();
    // Bounds 20 wide leave a view 12 wide 8 units of play. Negative slack counts as 0, which pins
    // the centre.
    const Vec2 slack = bounds.Size() - camera->View().Size();
    const Rect allowed = Rect::Around(bounds.Center(), {std::max(slack.x, 0.f), std::max(slack.y, 0.f)});
    GetObject().SetPosition(allowed.ClosestPoint(GetObject().Position()));
}

} // namespace engine

#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// Pixels by which an animation may reach beyond the rest pose without being cut off at the screen's edge.
constexpr float kReach = 150;

} // namespace

void SkeletonRenderer::Draw(Painter& painter) {
    if (!Data()) return;
    const Affine matrix = GetObject().WorldMatrix() * Affine::From(Vec2(0), 0, Vec2(1 / Data()->pixelsPerUnit));
    if (painter.Sees(matrix.Bounds(Data()->bounds.Grown(kReach)))) DrawPose(painter, matrix, color);
}

void SkeletonRenderer::OnEnable() {
    Renderer::OnEnable();
    StartClock();
}

void SkeletonRenderer::OnDisable() {
    Renderer::OnDisable();
    StopClock();
}

} // namespace engine

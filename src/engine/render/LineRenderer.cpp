/*
 * Hands the line's points and look to the painter unchanged.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

void LineRenderer::Draw(Painter& painter) { painter.DrawLine(points, width, color, material); }

} // namespace engine

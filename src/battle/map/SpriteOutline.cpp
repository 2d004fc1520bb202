/*
 * Moves the corners of a sprite's shared mesh outwards and stores the outline width and uv bounds
 * in its vertices. A list of started outlines coordinates the components on one sprite: the first
 * saves the original corners and widens the mesh, later ones copy those saved corners, and the
 * last to be destroyed writes them back.
 */
#include "battle/map/SpriteOutline.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace holdout {
namespace {

/// The outlines that have started and are not yet destroyed.
struct StartedOutlines : std::vector<const SpriteOutline*> {};

} // namespace

void SpriteOutline::OnFirstFrame() {
    spriteRenderer = GetObject().Get<SpriteRenderer>();
    sprite = spriteRenderer ? spriteRenderer->sprite : nullptr;
    if (!sprite) return;
    ppu = 1 / sprite->pixelsPerUnit;

    auto& started = Immortal<StartedOutlines>();
    if (const auto earlier = std::ranges::find(started, sprite, &SpriteOutline::sprite); earlier != started.end()) {
        // The mesh is already widened here, so reading it would save the wrong corners. The width
        // of the first outline stays in force.
        originalVertices = (*earlier)->originalVertices;
    } else {
        // The mesh must have exactly four vertices: this fills an array of four, and
        // WritePositions indexes all four.
        std::ranges::transform(sprite->mesh, originalVertices.begin(), &SpriteVertex::position);
        WritePositions(ExpandVertices(originalVertices, outlineWidth));
        WriteShaderAttributes();
    }
    started.push_back(this);
}

void SpriteOutline::OnDestroy() {
    auto& started = Immortal<StartedOutlines>();
    // An outline that found no sprite was never listed, so erase returns 0 and nothing is
    // restored.
    if (std::erase(started, this) > 0 && std::ranges::count(started, sprite, &SpriteOutline::sprite) == 0) {
        WritePositions(originalVertices);
    }
}

SpriteOutline::Vertices SpriteOutline::ExpandVertices(const Vertices& vertices, float len) const {
    std::array<std::size_t, 4> ring{0, 1, 2, 3};
    // Sorting indices by angle around the origin makes ring neighbours adjacent corners, whatever
    // order the mesh keeps. Results go back under the original index, so the triangles stay valid.
    std::ranges::sort(ring, CompareByAngle, [&](std::size_t index) { return vertices[index]; });

    Vertices expanded;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 point = vertices[ring[i]];
        const Vec2 previous = vertices[ring[(i + ring.size() - 1) % ring.size()]];
        const Vec2 next = vertices[ring[(i + 1) % ring.size()]];
        const Vec2 bisector = Normalized(Normalized(next - point) + Normalized(previous - point));
        // The bisector is turned to point away from the origin. For a square's corner (0.5, 0.5)
        // it is (-0.71, -0.71), so the sign is -1; 2 pixels at 100 per unit then move the corner
        // to about (0.514, 0.514).
        const float outwards = Dot(bisector, Normalized(point)) > 0 ? 1 : -1;
        expanded[ring[i]] = point + bisector * outwards * len * ppu;
    }
    return expanded;
}

void SpriteOutline::WritePositions(const Vertices& positions) const {
    for (std::size_t i = 0; i < positions.size(); ++i) sprite->mesh[i].position = positions[i];
}

void SpriteOutline::WriteShaderAttributes() const {
    // Starts inside out, so that the first vertex sets both the minimum and the maximum.
    Rect uv{Vec2(1), Vec2(0)};
    for (const SpriteVertex& vertex : sprite->mesh) uv = uv.Including(vertex.uv);
    for (SpriteVertex& vertex : sprite->mesh) {
        vertex.uv2 = {outlineWidth, 0};
        vertex.tangent = {uv.min.x, uv.min.y, uv.max.x, uv.max.y};
    }
}

} // namespace holdout

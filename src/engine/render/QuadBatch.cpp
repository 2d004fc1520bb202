/*
 * Add drops quads that are transparent or wholly outside the clip, sends those wholly inside it to
 * Append, and passes the rest through AddClipped, which cuts them first. Append stores four
 * vertices a quad and counts the quad in the last run, or in a new one when the texture differs,
 * so drawing order is kept. Flush hands vertices and runs to the device together and empties both,
 * but leaves the clip stack as it was.
 */
#include "engine/render/QuadBatch.h"

namespace engine {
namespace {

struct Polygon {
    /// A cut adds one corner to a convex shape, and at most half as many again to a twisted one.
    std::array<QuadBatch::Corner, 20> corners;
    int count = 0;
};

/// Keeps what lies on the given side (1 above, -1 below) of `limit` on that axis.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    // Corners are visited in order, so the result runs round the edge the same way as the input. A
    // corner exactly on the limit has depth 0 and is kept.
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const QuadBatch::Corner &a = polygon.corners[i], &b = polygon.corners[(i + 1) % polygon.count];
        const float depthA = (a.position[axis] - limit) * side, depthB = (b.position[axis] - limit) * side;
        if (depthA >= 0) kept.corners[kept.count++] = a;
        if ((depthA >= 0) == (depthB >= 0)) continue;
        // The depths lie on different sides of zero, so the divisor is not zero. Depths of 3 and
        // -1 give t = 3 / 4, three quarters of the way from a to b.
        const float t = depthA / (depthA - depthB);
        kept.corners[kept.count++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
                                      Lerp(a.coverage, b.coverage, t)};
    }
    return kept;
}

Texel Premultiplied(Color color) {
    // The factor 255 is already in alpha, so scaled(1) yields the alpha byte itself: 0.5 becomes
    // 127.5 and is stored as 128.
    const float alpha = Clamp01(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far cheaper than lround
    const auto scaled = [&](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(1)};
}

} // namespace

void QuadBatch::PopClip() {
    // The bottom entry stays, because Clip() reads the back of the list without a test.
    if (_clips.size() > 1) _clips.pop_back();
}

void QuadBatch::Add(const Quad& quad, Device::Source source, Color color, bool silhouette) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Corner& corner : quad) bounds = bounds.Including(corner.position);
    const Rect visible = bounds.Intersection(Clip());
    // Written as a negation so that a NaN alpha is dropped as well.
    if (!(color.a > 0) || visible.Empty()) return;

    const Device::Vertex style{
        .color = Premultiplied(color), .layer = static_cast<std::uint16_t>(source.layer), .silhouette = silhouette};
    if (visible.min == bounds.min && visible.max == bounds.max) {
        Append(quad, source.texture, style);
    } else {
        AddClipped(quad, source.texture, style);
    }
}

void QuadBatch::AddClipped(const Quad& quad, unsigned texture, const Device::Vertex& style) {
    Polygon polygon{{quad[0], quad[1], quad[2], quad[3]}, 4};
    for (const int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, Clip().min[axis], 1), axis, Clip().max[axis], -1);

    const auto& corners = polygon.corners;
    // A fan round corner 0, two triangles to a quad. Five corners give 0 1 2 3 and then 0 3 4 4,
    // where the repeated corner leaves one triangle without area. Fewer than three corners give
    // nothing.
    for (int i = 1; i + 1 < polygon.count; i += 2) {
        Append({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]}, texture, style);
    }
}

void QuadBatch::Append(const Quad& quad, unsigned texture, Device::Vertex style) {
    // Looking only at the last run keeps the order: textures A, B, A make three runs.
    if (_runs.empty() || _runs.back().texture != texture) _runs.push_back({texture, 0});
    ++_runs.back().quads;
    for (const Corner& corner : quad) {
        style.position = corner.position;
        style.uv = corner.uv;
        style.coverage = corner.coverage;
        _vertices.push_back(style);
    }
}

void QuadBatch::Flush() {
    if (!_runs.empty()) _device.Draw(_vertices, _runs);
    _vertices.clear();
    _runs.clear();
}

} // namespace engine

/*
 * Turns fills, sprites, lines and text into textured quads and adds them to one batch. A drawing
 * call combines the current view with its own matrix, picks a texture source and adds corners that
 * are already screen points, so a later SetView does not move what was drawn before. The order of
 * adding is the order of painting, which is why rims go in ahead of their pictures and outlines
 * ahead of faces. Clips are converted with the view of the moment, so the view has to be set
 * before PushClip.
 */
#include "engine/render/Painter.h"

#include "engine/render/PainterImpl.h"
#include "engine/render/Screen.h"
#include "engine/render/Silhouette.h"

namespace engine {
namespace {

using Quad = QuadBatch::Quad;

/// `uv.min` belongs to the upper left corner of `area`.
Quad MakeQuad(const Affine& toScreen, const Rect& area, const Rect& uv) {
    // The corners run lower left, lower right, upper right, upper left, the order in which UvOf
    // and DrawMesh read a sprite's mesh. Positions count upwards and v downwards, hence the
    // crossed y values.
    return {{{toScreen.Point(area.min), {uv.min.x, uv.max.y}},
             {toScreen.Point({area.max.x, area.min.y}), uv.max},
             {toScreen.Point(area.max), {uv.max.x, uv.min.y}},
             {toScreen.Point({area.min.x, area.max.y}), uv.min}}};
}

/// Of a fraction of the sprite, counted from its lower left corner.
Rect UvOf(const Sprite& sprite, const Rect& part) {
    const Vec2 topLeft = sprite.mesh[3].uv, size = sprite.mesh[1].uv - topLeft;
    // The flip turns a height from the bottom into a v from the top: a part from 0 to 0.25 in y
    // takes the v range from 0.75 to 1 of the sprite. Parts beyond 0 to 1 extrapolate, which
    // DrawTiled uses for wrapping.
    return {topLeft + Vec2(part.min.x, 1 - part.max.y) * size, topLeft + Vec2(part.max.x, 1 - part.min.y) * size};
}

// The length of a local unit on the screen, along whichever axis is stretched more.
float LargerScale(const Affine& matrix) { return std::max(Length(matrix.x), Length(matrix.y)); }

bool HasRim(const Material* material) { return material && material->shader == Shader::Outline; }

/// Paints the picture's shape again and again, shifted round a circle of `radius` local units.
void AddRim(QuadBatch& batch, const Quad& quad, Device::Source source, const Affine& toScreen, Vec2 radius,
            Color color) {
    constexpr int kCopies = 12;
    // About a third of the copies overlap at any point of the rim; together they are to be as opaque as `color`.
    color.a = 1 - std::pow(1 - Clamp01(color.a), 3.f / kCopies);
    for (int copy = 0; copy < kCopies; ++copy) {
        // Only the linear part of the map applies to a shift, so the rim turns and stretches with
        // the picture.
        const Vec2 shift = toScreen.Vector(Direction(360.f / kCopies * static_cast<float>(copy)) * radius);
        Quad shifted = quad;
        for (QuadBatch::Corner& corner : shifted) corner.position += shift;
        batch.Add(shifted, source, color, true);
    }
}

// Takes only the alpha of the tint, so that a rim fades with its picture but keeps its own hue.
Color RimColor(const Material& material, Color tint) { return material.outlineColor * kWhite.WithAlpha(tint.a); }

/// Pixels of a rendered glyph to a local unit, for text shown at `scale`. Text on the canvas gets the screen's own
/// scale, and keeps it while it shrinks or swells a little, so that an animation renders no new glyphs.
float GlyphDensity(float scale, float size) {
    constexpr float kMostMagnification = 1.2f;
    constexpr float kStep = 1.5f;
    const float limit = GlyphCache::kLargestSize / size;
    // With a screen scale of 2, text shown at 2.3 stays at 2, while text at 4 passes 3 and ends at
    // 4.5. Coarse steps keep a growing text from asking for new glyphs at every frame.
    float density = Screen::Scale();
    while (scale > density * kMostMagnification && density < limit) density *= kStep;
    // Holds size times density to the cache's largest glyph; beyond that the quad magnifies it.
    return std::min(density, limit);
}

/// Whether the map only moves things, as near as can be seen across a glyph.
bool IsTranslation(const Affine& matrix) { return Distance(matrix.x, {1, 0}) + Distance(matrix.y, {0, 1}) < 0.002f; }

/// The direction across a line at one of its points, lengthened at a bend so that the width stays the same.
Vec2 MitreAt(std::span<const Vec2> points, size_t index) {
    constexpr float kSharpestBend = 0.5f;
    const size_t last = points.size() - 1;
    // A closed line repeats its first point at the end, so the neighbours across the seam are the
    // last but one and the second. An open end stands in for its own missing neighbour.
    const bool closed = last > 1 && Distance(points[0], points[last]) < 1e-3f;
    const Vec2 before = points[index > 0 ? index - 1 : closed ? last - 1 : 0];
    const Vec2 after = points[index < last ? index + 1 : closed ? 1 : last];
    const Vec2 in = Normalized(points[index] - before), out = Normalized(after - points[index]);
    const Vec2 along = Normalized(in + out);
    // Dividing by the cosine of half the bend keeps the width: a right angle gives 1 / 0.71, about
    // 1.41. The floor of 0.5 stops a hairpin from growing a spike longer than twice the half
    // width.
    return Vec2(-along.y, along.x) / std::max({Dot(along, in), Dot(along, out), kSharpestBend});
}

} // namespace

Painter::Painter(Device& device) : _impl(std::make_unique<Impl>(device)) {}
// Defined here because the unique_ptr can only delete an Impl whose full type is known, and the
// header merely declares it.
Painter::~Painter() = default;

void Painter::SetView(const Affine& toScreen) { _impl->view = toScreen; }

bool Painter::Sees(const Rect& bounds) const {
    const Rect& clip = _impl->batch.Clip();
    // Compares bounding boxes, so a turned rectangle may count as seen when only its box touches
    // the clip.
    return !clip.Empty() && clip.Overlaps(_impl->view.Bounds(bounds));
}

void Painter::PushClip(const Rect& bounds) { _impl->batch.PushClip(_impl->view.Bounds(bounds)); }
void Painter::PopClip() { _impl->batch.PopClip(); }

void Painter::Fill(const Affine& matrix, const Rect& area, Color color) {
    // A software renderer fills twenty times faster without a texture, which for a backdrop is worth a draw call.
    constexpr float kLargeShare = 0.1f;
    const Affine toScreen = _impl->view * matrix;
    // Measured before clipping: half the screen's width by a quarter of its height is 0.125 and
    // goes untextured, while smaller fills use the glyph page's white texel and can share a batch
    // with text.
    const Vec2 share = toScreen.Bounds(area).Size() / Vec2(Screen::Size());
    const Device::Source source = share.x * share.y > kLargeShare ? Device::Source() : _impl->device.GlyphPage();
    const Vec2 white = GlyphCache::WhiteUv();
    _impl->batch.Add(MakeQuad(toScreen, area, {white, white}), source, color);
}

void Painter::DrawSprite(const Affine& matrix, const Sprite& sprite, const Rect& area, Color color,
                         const Material* material, const Rect& part) {
    const Affine toScreen = _impl->view * matrix;
    // Area and picture are cut by the same fraction, so a bar filled to 0.4 shows the left 40
    // percent unsqueezed.
    const Rect shown{area.min + part.min * area.Size(), area.min + part.max * area.Size()};
    const Quad quad = MakeQuad(toScreen, shown, UvOf(sprite, part));
    const Device::Source source = _impl->device.Locate(*sprite.texture);
    if (HasRim(material)) {
        // Converts sprite pixels to local units for each axis: a width of 4 on a sprite of 100
        // pixels stretched over 2 units gives 0.08.
        const Vec2 radius = material->outlineWidth * area.Size() / sprite.Size();
        AddRim(_impl->batch, quad, source, toScreen, radius, RimColor(*material, color));
    }
    _impl->batch.Add(quad, source, color);
}

void DrawSilhouette(Painter& painter, const Affine& matrix, const Sprite& sprite, const Rect& area, Color color) {
    Painter::Impl& impl = painter.GetImpl();
    const Quad quad = MakeQuad(impl.view * matrix, area, UvOf(sprite, {Vec2(0), Vec2(1)}));
    impl.batch.Add(quad, impl.device.Locate(*sprite.texture), color, true);
}

void Painter::DrawMesh(const Affine& matrix, const Sprite& sprite, Color color, const Material* material) {
    const Affine toScreen = _impl->view * matrix;
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = {toScreen.Point(sprite.mesh[i].position), sprite.mesh[i].uv};
    const Device::Source source = _impl->device.Locate(*sprite.texture);
    if (HasRim(material)) {
        // A positive uv2.x in the first corner of the mesh overrides the material's width; both
        // are in sprite pixels.
        const float width = sprite.mesh[0].uv2.x > 0 ? sprite.mesh[0].uv2.x : material->outlineWidth;
        AddRim(_impl->batch, quad, source, toScreen, Vec2(width / sprite.pixelsPerUnit), RimColor(*material, color));
    }
    _impl->batch.Add(quad, source, color);
}

void Painter::DrawSliced(const Affine& matrix, const Sprite& sprite, const Rect& area, float unitsPerPixel,
                         Color color) {
    if (area.Empty()) return;
    const Vec2 lower(sprite.border.left, sprite.border.bottom), upper(sprite.border.right, sprite.border.top);
    Vec2 scale(unitsPerPixel);
    for (const int axis : {0, 1}) {
        const float borders = lower[axis] + upper[axis];
        // Borders that do not fit shrink to share the whole side: 30 + 30 pixels at 0.01 units
        // need 0.6, so on a side of 0.3 the scale drops to 0.005 and the middle vanishes. The area
        // is not empty here, so `borders` cannot be zero in the division.
        if (borders * unitsPerPixel > area.Size()[axis]) scale[axis] = area.Size()[axis] / borders;
    }
    const Vec2 edges[] = {area.min, area.min + lower * scale, area.max - upper * scale, area.max};
    // The same four lines as `edges`, but as fractions of the sprite from its lower left corner.
    const Vec2 cuts[] = {Vec2(0), lower / sprite.Size(), 1.f - upper / sprite.Size(), Vec2(1)};

    const Affine toScreen = _impl->view * matrix;
    const Device::Source source = _impl->device.Locate(*sprite.texture);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Drops the strips of absent borders and a middle that the borders have used up.
            if (cell(edges).Empty()) continue;
            _impl->batch.Add(MakeQuad(toScreen, cell(edges), UvOf(sprite, cell(cuts))), source, color);
        }
    }
}

void Painter::DrawTiled(const Affine& matrix, const Sprite& sprite, const Rect& area, float unitsPerPixel, Color color,
                        const Material* material) {
    const Vec2 tile = sprite.Size() * unitsPerPixel;
    const Vec2 offset = material ? material->textureOffset : Vec2(0);
    // Written as a negation so that a NaN fails too; a tile of no size would be divided by below.
    if (area.Empty() || !(tile.x > 0 && tile.y > 0)) return;

    // From here on one unit is one tile. An area from 0 to 5 with tiles of 2 and an offset of 0.25
    // spans 0.25 to 2.75, and the matrix below undoes this, so the area stays put while the
    // picture slides.
    const Rect tiles{area.min / tile + offset, area.max / tile + offset};
    const Affine toScreen = _impl->view * matrix * Affine::From(-offset * tile, 0, tile);
    const Device::Source source = _impl->device.Locate(*sprite.texture);
    if (sprite.texture->GetImpl().wrap == Texture::Wrap::Repeat) {
        _impl->batch.Add(MakeQuad(toScreen, tiles, UvOf(sprite, tiles)), source, color);
        return;
    }
    // A sprite that shares its texture cannot wrap, and takes a quad for each tile in sight.
    const Rect seen = tiles.Intersection(toScreen.Inverse().Bounds(_impl->batch.Clip()));
    for (float y = std::floor(seen.min.y); y < seen.max.y; ++y) {
        for (float x = std::floor(seen.min.x); x < seen.max.x; ++x) {
            const Vec2 corner(x, y);
            // Tiles at the rim are cut: in a span of 0.25 to 2.75, tile 0 shows only its part from
            // 0.25 to 1.
            const Rect piece = tiles.Intersection({corner, corner + 1.f});
            const Rect uv = UvOf(sprite, {piece.min - corner, piece.max - corner});
            _impl->batch.Add(MakeQuad(toScreen, piece, uv), source, color);
        }
    }
}

void Painter::DrawLine(std::span<const Vec2> points, float width, Color color, const Material& material) {
    const float scale = LargerScale(_impl->view);
    if (points.size() < 2 || width <= 0 || scale <= 0) return;
    const Texture* texture = material.mainTexture.get();
    const Device::Source source = texture ? _impl->device.Locate(*texture) : _impl->device.GlyphPage();

    // Each half of the strip reaches half a pixel further than its width, and fades out over its last pixel.
    const float reachInPixels = width * scale / 2 + 0.5f;
    // `side` is 0 on the centre line and -1 or 1 at the rims. The mitre depends only on the point,
    // so neighbouring segments get identical corners and leave no gap.
    const auto corner = [&](size_t index, float distance, float side) -> QuadBatch::Corner {
        const Vec2 point = points[index] + MitreAt(points, index) * (side * reachInPixels / scale);
        const Vec2 uv = Vec2(distance, (1 + side) / 2) + material.textureOffset;
        return {_impl->view.Point(point), texture ? Vec2(uv.x, 1 - uv.y) : GlyphCache::WhiteUv(),
                side == 0 ? reachInPixels : 0};
    };
    float from = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The distance runs on over the bends, so the texture does not start anew at each segment.
        const float to = from + Distance(points[i], points[i + 1]);
        const QuadBatch::Corner start = corner(i, from, 0), end = corner(i + 1, to, 0);
        for (const float side : {-1.f, 1.f}) {
            _impl->batch.Add({start, end, corner(i + 1, to, side), corner(i, from, side)}, source, color);
        }
        from = to;
    }
}

void Painter::DrawGlyphs(const Affine& matrix, std::span<const PlacedGlyph> glyphs, float size, Color color,
                         float outlineWidth, Color outlineColor) {
    const Affine toScreen = _impl->view * matrix;
    const float scale = LargerScale(toScreen);
    if (!(size > 0 && scale > 0)) return;
    const float density = GlyphDensity(scale, size);
    // Only the pen is tested, so the margin has to allow for the reach of a glyph and its outline
    // around it.
    const Rect sight = _impl->batch.Clip().Grown((1.5f * size + outlineWidth) * scale);
    // Maps glyph pixels to the screen. Where density equals the scale and nothing is turned, this
    // only moves, and a pen rounded to whole pixels puts texels exactly on pixels, which keeps the
    // text sharp.
    Affine fromGlyph{toScreen.x / density, toScreen.y / density};
    const bool onPixelGrid = IsTranslation(fromGlyph);

    const auto draw = [&](float outline, Color ink) {
        if (ink.a <= 0) return;
        for (const PlacedGlyph& placed : glyphs) {
            const Vec2 pen = toScreen.Point(placed.position);
            if (!sight.Contains(pen)) continue;
            fromGlyph.origin = onPixelGrid ? Vec2(std::round(pen.x), std::round(pen.y)) : pen;
            // Get can flush the batch and empty the page, so this glyph must be queued before the
            // next is requested. Fetching all of them first could leave uvs of overwritten cells.
            const GlyphCache::Glyph glyph = _impl->glyphs.Get(placed.character, size * density, outline * density);
            _impl->batch.Add(MakeQuad(fromGlyph, glyph.area, glyph.uv), _impl->device.GlyphPage(), ink);
        }
    };
    if (outlineWidth > 0) draw(outlineWidth, outlineColor);
    draw(0, color);
}

} // namespace engine

#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/render/TextureData.h"

namespace engine {

/// The OpenGL ES side of the renderer: one array texture holds the atlas pages and the glyph
/// page, so that sprites and text in any order go into a single draw call.
class Device {
public:
    /// Sprites and glyphs keep this many texels to themselves on every side, and start on multiples of it, which
    /// is what the smallest mipmap needs.
    static constexpr int kGutter = 4;

    /// Where a texture's texels are. Texture 0 is plain white, drawn without any sampling.
    struct Source {
        unsigned texture = 0;
        int layer = 0;
    };
    struct Vertex {
        Vec2 position; ///< Screen point.
        Vec2 uv;
        float coverage; ///< Multiplies the colour where it is below 1, for smooth edges.
        Texel color;
        std::uint16_t layer;
        std::uint16_t silhouette; ///< 1 paints the picture's shape in plain `color`.
    };
    /// Consecutive quads with one texture.
    struct Run {
        unsigned texture;
        int quads;
    };

    /// Draws into the window if one is open by the first call, otherwise off screen. Null, after one error line,
    /// when there are no graphics.
    static Device* Get();

    /// Sends the texture first if it is not there yet.
    Source Locate(const Texture& texture);
    void Release(unsigned texture);

    Source GlyphPage() const { return {_shared, _glyphLayer}; }
    /// Writes a block, and its mipmaps, for which `texels` serves as scratch space.
    void Upload(Source target, Vec2i topLeft, Vec2i size, std::span<Texel> texels);

    void BeginFrame(Vec2i size, Color background);
    /// Four vertices to a quad.
    void Draw(std::span<const Vertex> vertices, std::span<const Run> runs);
    int DrawCalls() const { return _drawCalls; }
    /// Top row first.
    std::vector<Pixel> ReadFrame() const;

private:
    Device();
    void UploadWhole(const Texture::Impl& texture, Source target);
    void LoadAtlas();
    /// Of the atlas's own textures, such as the grounds of other themes. They are sent again when next drawn.
    void ReleaseIdleTextures();
    void BindOffscreen(Vec2i size);
    void ReserveIndices(int quads);

    unsigned _shared = 0;
    int _glyphLayer = 0;
    unsigned _textured = 0, _plain = 0; ///< Shader programs.
    int _indexedQuads = 0;
    unsigned _framebuffer = 0, _renderbuffer = 0;
    Vec2i _frameOrigin{0}, _frameSize{0};
    int _drawCalls = 0;
    unsigned _frames = 0;
};

} // namespace engine

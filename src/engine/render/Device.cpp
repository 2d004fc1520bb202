/*
 * Draws quads with OpenGL ES 3, in runs that share a texture. Construction builds the programs and
 * buffers and loads the atlas pages as layers of one array texture; other textures are uploaded
 * when Locate first needs them and released once idle. BeginFrame sets the size and origin that
 * the drawing and ReadFrame rely on, so it comes before both. The code counts on OpenGL state
 * staying as it was left, above all the bound buffers and the blend function.
 */
#include "engine/render/Device.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/platform/Surface.h"
#include "engine/render/Atlas.h"

namespace engine {
namespace {

constexpr int kMipLevels = 3;
// A gutter of 4 texels shrinks to 2 and then 1 over the three levels; a fourth would leave nothing
// of it.
static_assert(Device::kGutter == 1 << (kMipLevels - 1));

// Frames between two sweeps for unused textures. A texture goes at the first sweep that finds it
// undrawn since the one before, so after roughly 1800 to 3600 idle frames.
constexpr unsigned kIdleFrames = 1800;

/// Beside the picture, in a window of another shape.
constexpr Color kMarginColor = Color::Hex(0x120e1a);

// Points count from the lower left corner. In a picture 400 wide `pointsToClip.x` is 2 / 400, so x
// = 300 lands at 1.5 - 1 = 0.5. The flat outputs come from a single vertex of each triangle, so
// the vertices of a quad need equal values there, or its two halves differ.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 pointsToClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uvCoverage;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 layerSilhouette;
out vec3 vUvCoverage;
flat out vec4 vColor;
flat out vec2 vLayerSilhouette;
void main() {
    vUvCoverage = uvCoverage;
    vColor = color;
    vLayerSilhouette = layerSilhouette;
    gl_Position = vec4(position * pointsToClip - 1.0, 0.0, 1.0);
})";

// One mipmap is sampled, which costs a software renderer half of what two do; the bias picks the larger, sharper one.
// A silhouette leaves out what is less than half opaque, such as a ground shadow.
constexpr const char* kTexturedShader = R"(#version 300 es
precision highp float;
uniform highp sampler2DArray picture;
in vec3 vUvCoverage;
flat in vec4 vColor;
flat in vec2 vLayerSilhouette;
out vec4 result;
void main() {
    vec4 texel = texture(picture, vec3(vUvCoverage.xy, vLayerSilhouette.x), -0.45);
    if (vLayerSilhouette.y > 0.5) texel = vec4(max(texel.a * 2.0 - 1.0, 0.0));
    result = texel * vColor * min(vUvCoverage.z, 1.0);
})";

constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
flat in vec4 vColor;
out vec4 result;
void main() { result = vColor; })";

GLuint BuildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader; it lives on as long as it is attached to the program.
        glDeleteShader(shader);
    }
    // A shader that failed to compile makes the link fail too, so one check below covers both
    // steps.
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[512] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        throw std::runtime_error(fmt::format("the shader does not build: {}", message));
    }
    return program;
}

/// The buffers stay bound for good.
void CreateBuffers() {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    using Vertex = Device::Vertex;
    // glVertexAttribPointer records the buffer bound at that moment, so the binding has to come
    // first. Bytes are scaled to 0..1, while shorts keep their value, as a layer number must.
    // Attributes 1 and 3 read on past the field they start at, so the order of the fields in
    // Vertex matters.
    const auto describe = [](GLuint location, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 3, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(3, 2, GL_UNSIGNED_SHORT, offsetof(Vertex, layer));
}

Vec2i Halved(Vec2i size) { return {std::max(size.x / 2, 1), std::max(size.y / 2, 1)}; }

// Three levels need a side of at least 4 texels (4, 2, 1); glTexStorage3D refuses more levels than
// the size allows.
int MipLevels(Vec2i size) { return std::max(size.x, size.y) >= Device::kGutter ? kMipLevels : 1; }

GLuint CreateTexture(Vec2i size, int layers, Texture::Wrap wrap) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D_ARRAY, name);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, MipLevels(size), GL_RGBA8, size.x, size.y, layers);
    // What repeats covers whole screens and is seldom shrunk by more than half: it is drawn a third faster unmipmapped.
    const bool repeats = wrap == Texture::Wrap::Repeat;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, repeats ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D_ARRAY, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return name;
}

/// Leaves the next mipmap at the start of `texels`.
void Shrink(std::span<Texel> texels, Vec2i size) {
    const Vec2i half = Halved(size);
    // Steps to the neighbouring texels. They are 0 where a side is a single texel, which then
    // counts twice instead of being read past the end.
    const int right = size.x > 1 ? 1 : 0, below = size.y > 1 ? size.x : 0;
    // Works in place: the output position never gets ahead of the input position, and a texel's
    // four means are taken before it is written.
    Texel* out = texels.data();
    for (int y = 0; y < half.y; ++y) {
        const Texel* in = &texels[static_cast<size_t>(y) * 2 * size.x];
        for (int x = 0; x < half.x; ++x, in += 2) {
            // Adding 2 rounds to the nearest: 10, 10, 11 and 11 make 42, and 44 / 4 is 11.
            const auto mean = [&](std::uint8_t Texel::*c) {
                return static_cast<std::uint8_t>((in->*c + in[right].*c + in[below].*c + in[below + right].*c + 2) / 4);
            };
            *out++ = {mean(&Texel::r), mean(&Texel::g), mean(&Texel::b), mean(&Texel::a)};
        }
    }
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Device* Device::Get() {
    // The first call decides for good: after a failure, later calls return null without another
    // try. A window has to be open before it, or the context is made off screen.
    static Device* const device = []() -> Device* {
        try {
            if (!Surface::Window()) Surface::OpenOffscreen();
            return new Device();
        } catch (const std::runtime_error& error) {
            Log::Error("Nothing can be drawn: {}", error.what());
            return nullptr;
        }
    }();
    return device;
}

Device::Device() : _textured(BuildProgram(kTexturedShader)), _plain(BuildProgram(kPlainShader)) {
    CreateBuffers();
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: half opaque white is 0.5 in all four
    // channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    LoadAtlas();
}

void Device::LoadAtlas() {
    const Atlas& atlas = Atlas::Get();
    _glyphLayer = atlas.pageCount;
    // One layer more than there are pages: with 3 pages they take layers 0 to 2, and `_glyphLayer`
    // is 3.
    _shared = CreateTexture(Vec2i(Atlas::kPageSize), atlas.pageCount + 1, Texture::Wrap::Clamp);
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the graphics device has no room for the atlas");

    // Drivers compile code for each kind of texture when it is first drawn. An invisible quad of each gets that done
    // now rather than in the middle of a battle.
    const Vertex quad[4] = {{.position = {0, 0}}, {.position = {1, 0}}, {.position = {1, 1}}, {.position = {0, 1}}};
    BeginFrame(Vec2i(1), kMarginColor);
    const auto drawWith = [&](unsigned texture) { Draw(quad, std::array{Run{texture, 1}}); };
    drawWith(0);
    for (const auto& texture : atlas.textures) {
        const Source source = Locate(*texture);
        // Locate has already uploaded a texture that stands alone, but for a page it only names
        // the layer, which is filled here.
        if (texture->GetImpl().page) UploadWhole(texture->GetImpl(), source);
        drawWith(source.texture);
        glFinish();
        // With the flag still set, the sweep would keep the texture. Cleared, it goes at once, so
        // the loop holds no more than one such texture on the device at a time.
        texture->GetImpl().drawnLately = false;
        ReleaseIdleTextures();
    }
}

void Device::ReleaseIdleTextures() {
    for (const auto& texture : Atlas::Get().textures) {
        Texture::Impl& data = texture->GetImpl();
        const bool idle = !std::exchange(data.drawnLately, false);
        // The 0 left behind makes Locate upload the texture again when it is next needed.
        if (idle && data.deviceName != 0) Release(std::exchange(data.deviceName, 0));
    }
}

// Ask anew for each use instead of keeping the result: the call is what marks a texture as drawn,
// and a sweep may delete the name of one that is not marked.
Device::Source Device::Locate(const Texture& texture) {
    Texture::Impl& data = texture.GetImpl();
    if (data.page) return {_shared, *data.page};
    data.drawnLately = true;
    if (data.deviceName == 0) {
        data.deviceName = CreateTexture(data.size, 1, data.wrap);
        UploadWhole(data, {data.deviceName});
    }
    return {data.deviceName};
}

void Device::Release(unsigned texture) { glDeleteTextures(1, &texture); }

void Device::UploadWhole(const Texture::Impl& texture, Source target) {
    // Pages go in strips, to keep the peak of memory low.
    constexpr int kStripRows = 64;
    // The strip height has to be a multiple of 4, so that a strip starts on a whole row in each
    // mipmap: row 64 becomes 32, then 16.
    const Vec2i strip(texture.size.x, texture.page ? kStripRows : texture.size.y);
    for (int y = 0; y < texture.size.y; y += strip.y) {
        std::vector<Texel> texels = texture.ReadTexels({0, y}, strip);
        if (texels.empty()) throw std::runtime_error(texture.file.string() + " is missing or cut short");
        Upload(target, {0, y}, strip, texels);
    }
}

// Overwrites `texels`, as each smaller level is made in the same memory. `topLeft` should be a
// multiple of 4 where there are mipmaps: 6 would become 3 and then 1, half a texel off.
void Device::Upload(Source target, Vec2i topLeft, Vec2i size, std::span<Texel> texels) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, target.texture);
    const int levels = MipLevels(size);
    for (int level = 0; level < levels; ++level, topLeft /= 2, size = Halved(size)) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, topLeft.x, topLeft.y, target.layer, size.x, size.y, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, texels.data());
        if (level + 1 < levels) Shrink(texels, size);
    }
}

void Device::BindOffscreen(Vec2i size) {
    // With no swap to wait for, the driver would queue frames without end.
    glFinish();
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        glGenRenderbuffers(1, &_renderbuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffer);
    }
    // Compares with the previous frame, so BeginFrame must not store the new size before this
    // call.
    if (size == _frameSize) return;
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _renderbuffer);
}

void Device::BeginFrame(Vec2i size, Color background) {
    if (!Surface::Window()) BindOffscreen(size);
    if (++_frames % kIdleFrames == 0) ReleaseIdleTextures();
    const Vec2i whole = Surface::Window() ? Surface::PixelSize() : size;
    _frameOrigin = Surface::PictureOrigin(whole, size);
    _frameSize = size;
    _drawCalls = 0;

    glViewport(_frameOrigin.x, _frameOrigin.y, size.x, size.y);
    const Vec2 pointsToClip = 2.f / Vec2(size);
    // A uniform belongs to its program, so both need the new value.
    for (const GLuint program : {_plain, _textured}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "pointsToClip"), pointsToClip.x, pointsToClip.y);
    }
    // Clearing obeys the scissor. It has to be off while the margin is painted, and on again to
    // keep the background and the quads inside the picture.
    glDisable(GL_SCISSOR_TEST);
    if (whole != size) {
        Clear(kMarginColor);
        glEnable(GL_SCISSOR_TEST);
        glScissor(_frameOrigin.x, _frameOrigin.y, size.x, size.y);
    }
    Clear(background);
}

void Device::ReserveIndices(int quads) {
    if (quads <= _indexedQuads) return;
    // The indices are the same whatever the vertices hold, so the buffer is refilled only to grow,
    // with room to spare so that this stays rare.
    _indexedQuads = std::max(quads * 2, 4096);
    std::vector<GLuint> indices;
    for (int quad = 0; quad < _indexedQuads; ++quad) {
        // Quad 1 gets 4, 5, 6 and 4, 6, 7: two triangles along one diagonal, so the vertices must
        // go round the quad in order.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

// Takes four vertices for each quad. Runs use up the quads in order, so their counts must not
// exceed what `vertices` holds: runs of 2 and 3 quads draw indices 0 to 11 and 12 to 29.
void Device::Draw(std::span<const Vertex> vertices, std::span<const Run> runs) {
    ReserveIndices(static_cast<int>(vertices.size() / 4));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    size_t firstIndex = 0;
    for (const Run& run : runs) {
        const int indices = run.quads * 6;
        glUseProgram(run.texture == 0 ? _plain : _textured);
        glBindTexture(GL_TEXTURE_2D_ARRAY, run.texture);
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
        firstIndex += indices;
        ++_drawCalls;
    }
}

std::vector<Pixel> Device::ReadFrame() const {
    const std::ptrdiff_t width = _frameSize.x;
    std::vector<Pixel> pixels(width * _frameSize.y);
    glReadPixels(_frameOrigin.x, _frameOrigin.y, _frameSize.x, _frameSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL delivers the bottom row first. Rows are swapped from both ends inwards, and the
    // middle one of an odd number stays put.
    for (auto top = pixels.begin(), bottom = pixels.end() - width; top < bottom; top += width, bottom -= width) {
        std::swap_ranges(top, top + width, bottom);
    }
    return pixels;
}

} // namespace engine

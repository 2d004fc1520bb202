/*
 * Lays text out lazily: a change of text only marks the layout stale, and the next reader of the
 * lines rebuilds it if that mark is set or the format differs.
 */
#include "engine/gui/Text.h"

#include <fmt/format.h>

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _stale = true;
    if (_fitsWidth) FitWidth();
}

void Text::FitWidth() {
    _fitsWidth = true;
    wrap = false;
    minSize = 0;
    // Wrapping and shrinking are switched off first, so the measured width is the natural one.
    GetObject().SetSize({Lines().Bounds().Size().x, GetObject().Size().y});
}

void Text::SetFormatted(fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    SetText({buffer.data(), buffer.size()});
}

const TextLayout& Text::Lines() const {
    const TextLayout::Format format{GetObject().LocalRect(), size, minSize, lineSpacing, alignment, wrap};
    if (_stale || format != _format) {
        _layout.Build(_text, format);
        _format = format;
        _stale = false;
    }
    return _layout;
}

void Text::Paint(Painter& painter, Color tint) {
    const Color shade = color * tint;
    if (shade.a <= 0 || size <= 0 || _text.empty()) return;
    const TextLayout& lines = Lines();
    const Affine& matrix = GetObject().WorldMatrix();
    // Grown by the font size, as glyphs may reach beyond the line box.
    if (!painter.Sees(matrix.Bounds(lines.Bounds().Grown(size)))) return;

    // The outline fades with the face.
    const Color outline = outlineColor * tint.WithAlpha(shade.a);
    // The outline shrinks with the glyphs: width 2 at size 28 becomes 1 at 14.
    painter.DrawGlyphs(matrix, lines.Glyphs(), lines.Size(), shade, outlineWidth * lines.Size() / size, outline);
}

} // namespace engine

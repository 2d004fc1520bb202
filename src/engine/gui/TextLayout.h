#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

/// Breaks UTF-8 text into lines and places its characters. Lines break between Chinese characters and at spaces,
/// but never before closing or after opening punctuation, nor inside a word or number that fits a line.
class TextLayout {
public:
    struct Format {
        Rect area;
        float size = 0;
        float minSize = 0;
        float lineSpacing = 1;
        Vec2 alignment{0.5f};
        bool wrap = false;

        bool operator==(const Format& other) const;
    };

    TextLayout();

    void Build(std::string_view text, const Format& format);

    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
    /// After shrinking.
    float Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// The box around the lines.
    const Rect& Bounds() const { return _bounds; }
    bool Overflows() const { return _overflows; }

private:
    struct Line {
        std::size_t begin, end;
        float width;
    };

    void BreakLines(const Format& format);
    std::size_t LineEnd(std::size_t begin, float maxWidth) const;
    void PlaceGlyphs(const Format& format);

    std::vector<char32_t> _characters;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
    float _size = 0;
    Vec2 _extent{0};
    Rect _bounds;
    bool _overflows = false;
};

} // namespace engine

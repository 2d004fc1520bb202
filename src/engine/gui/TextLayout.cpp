/*
 * Decodes the text once, then breaks it into lines at the current font size, shrinking and
 * breaking again while it overflows and may still shrink. Glyphs are placed only after the size is
 * settled. The buffers are refilled by each build, so spans handed out earlier do not survive it.
 */
#include "engine/gui/TextLayout.h"

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》】」』”’…—·～％,.;:?!)]%";
constexpr std::u32string_view kNeverLast = U"（《【「『“‘([";
constexpr char32_t kFirstWideCharacter = 0x2e80;
/// Room that a text has from the start, so that a counter never allocates.
constexpr std::size_t kReservedCharacters = 16;
constexpr float kShrinkStep = 0.95f;
/// Forgives rounding when a text is exactly as large as its rectangle.
constexpr float kSlack = 1.001f;

// A space stays at the end of its line, so "a b" may break before the b but not before the space.
// The punctuation rules come first and hold even next to a space or a wide character.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

} // namespace

bool TextLayout::Format::operator==(const Format& other) const {
    // Text::Lines rebuilds on a difference here, so a new field must join the comparison or its
    // changes go unnoticed.
    return area.min == other.area.min && area.max == other.area.max && size == other.size && minSize == other.minSize &&
           lineSpacing == other.lineSpacing && alignment == other.alignment && wrap == other.wrap;
}

TextLayout::TextLayout() {
    _characters.reserve(kReservedCharacters);
    _glyphs.reserve(kReservedCharacters);
    _lines.reserve(1);
}

void TextLayout::Build(std::string_view text, const Format& format) {
    DecodeUtf8(text, _characters);
    _size = format.size;
    BreakLines(format);
    while (_overflows && format.minSize > 0 && _size > format.minSize) {
        // The last step lands exactly on the minimum, which ends the loop.
        _size = std::max(format.minSize, _size * kShrinkStep);
        BreakLines(format);
    }
    PlaceGlyphs(format);
}

void TextLayout::BreakLines(const Format& format) {
    const Vec2 room = format.area.Size() * kSlack;
    const float maxWidth = format.wrap && room.x > 0 ? room.x : std::numeric_limits<float>::infinity();
    _lines.clear();
    _extent = Vec2(0);
    // LineEnd returns more than begin in each case, which is what lets this loop finish.
    for (std::size_t begin = 0; begin < _characters.size();) {
        const std::size_t next = LineEnd(begin, maxWidth);
        Line line{begin, next, 0};
        while (line.end > begin && _characters[line.end - 1] <= U' ') --line.end;
        for (std::size_t i = begin; i < line.end; ++i) line.width += Font::Advance(_characters[i], _size);
        // The current line is not yet counted, so three lines of size 20 at spacing 1.25 are 20 *
        // (1 + 1.25 * 2) = 70 high.
        _extent = {std::max(_extent.x, line.width), _size * (1 + format.lineSpacing * LineCount())};
        _lines.push_back(line);
        begin = next;
    }
    _overflows = (room.x > 0 && _extent.x > room.x) || (room.y > 0 && _extent.y > room.y);
}

std::size_t TextLayout::LineEnd(std::size_t begin, float maxWidth) const {
    float width = 0;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < _characters.size(); ++i) {
        const char32_t character = _characters[i];
        if (character == U'\n') return i + 1;
        if (i > begin && MayBreakBetween(_characters[i - 1], character)) lastBreak = i;
        width += Font::Advance(character, _size);
        // Spaces may hang over the edge, since they are trimmed from the line's end. If eight
        // equal characters fit, "hello world" overflows at the r and goes back to the break before
        // the w. A word with no break is cut at i, and a line keeps at least one character however
        // narrow the room.
        if (width > maxWidth && i > begin && character != U' ') return lastBreak > begin ? lastBreak : i;
    }
    return _characters.size();
}

void TextLayout::PlaceGlyphs(const Format& format) {
    const Vec2 corner = format.area.min + (format.area.Size() - _extent) * format.alignment;
    _bounds = {corner, corner + _extent};
    _glyphs.clear();
    float baseline = _bounds.max.y - _size / 2 - Font::BaselineDrop(_size);
    for (const Line& line : _lines) {
        // Shorter lines are aligned within the widest one, by the same share that aligns the block
        // in its area.
        float x = corner.x + (_extent.x - line.width) * format.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Spaces and control characters get no glyph, but still move x onwards.
            if (_characters[i] > U' ') _glyphs.push_back({_characters[i], {x, baseline}});
            x += Font::Advance(_characters[i], _size);
        }
        baseline -= _size * format.lineSpacing;
    }
}

} // namespace engine

#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/gui/Graphic.h"
#include "engine/gui/TextLayout.h"

namespace engine {

/// UTF-8 text on a canvas. It is laid out again only when something changed, and a short text allocates nothing.
class Text final : public Graphic {
public:
    explicit Text(std::string_view text = {}, float fontSize = 28) : size(fontSize), _text(text) {}

    /// Canvas units.
    float size;
    /// When above 0, the text shrinks as far as this to fit its rectangle.
    float minSize = 0;
    /// From one line to the next, as a multiple of the size.
    float lineSpacing = 1.25f;
    /// An `Anchor`: where the lines sit in the rectangle.
    Vec2 alignment = Anchor::Center;
    bool wrap = false;
    Color outlineColor = kBlack;
    /// Canvas units, outwards, at the full size.
    float outlineWidth = 0;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetNumber(int number) { Format("{}", number); }
    /// `label->Format("{}/{}", health, maxHealth)`
    template <class... Args>
    void Format(fmt::format_string<Args...> format, Args&&... args) {
        SetFormatted(format, fmt::make_format_args(args...));
    }

    /// From now on the object is as wide as its text, unwrapped and unshrunk: for a text in a row layout.
    void FitWidth();

    /// As it would be drawn now.
    const TextLayout& Lines() const;
    /// It sticks out of its rectangle even after wrapping and shrinking. A side of length 0 sets no limit.
    bool Overflows() const { return Lines().Overflows(); }

    void Paint(Painter& painter, Color tint) override;

private:
    void SetFormatted(fmt::string_view format, fmt::format_args args);

    std::string _text;
    bool _fitsWidth = false;
    mutable TextLayout _layout;
    mutable TextLayout::Format _format;
    mutable bool _stale = true;
};

} // namespace engine

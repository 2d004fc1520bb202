/*
 * Saves screenshots and gathers complaints about what stands on the screen when they are taken.
 * Snap waits, lets SnapNow take the picture, and then passes the visible texts and controls
 * through the two fault functions. Each of those returns its first fault, or null when it finds
 * none. The size limits are in canvas units, so they are multiplied by the screen's scale before
 * the comparison.
 */
#include "playtest/gallery/Album.h"

#include "engine/gui/Gui.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

// In canvas units, with a hair's allowance for rounding.
constexpr float kSmallestText = 19.9f, kSmallestControl = 71.9f;

// An object inside a RectClip is exempt, because a scrolling list may rightly cut it.
bool CutByScreen(const Object& object, const Rect& bounds) {
    const Rect screen = Rect{Vec2(0), Vec2(Screen::Size())}.Grown(1);
    return !object.GetInParents<RectClip>() && !(screen.Contains(bounds.min) && screen.Contains(bounds.max));
}

// Measures the laid-out lines rather than the object's rectangle, which may reach past the screen
// while the letters do not.
Rect InkOf(const Object& object) { return object.WorldMatrix().Bounds(object.Get<Text>()->Lines().Bounds()); }

const char* FaultOfText(const Object& object) {
    const Text& text = *object.Get<Text>();
    const auto missing = [](const PlacedGlyph& glyph) { return !Font::HasGlyph(glyph.character); };
    if (std::ranges::any_of(text.Lines().Glyphs(), missing)) return "has a character that the font lacks";
    if (text.Overflows()) return "overflows its rectangle";
    if (text.Lines().Size() * std::abs(object.WorldScale().y) < kSmallestText * Screen::Scale())
        return "is under 20 px";
    return CutByScreen(object, InkOf(object)) ? "is cut by the screen's edge" : nullptr;
}

const char* FaultOfControl(const Object& object) {
    const Rect bounds = object.WorldRect();
    // The shorter side decides: at scale 1, a control of 200 by 60 fails because 60 is below 71.9.
    if (std::min(bounds.Size().x, bounds.Size().y) < kSmallestControl * Screen::Scale()) return "is under 72 px";
    // Tests the middle four fifths, so a control 100 wide may hang about 10 over an edge.
    return CutByScreen(object, Rect::Around(bounds.Center(), bounds.Size() * 0.8f)) ? "is cut by the screen's edge"
                                                                                    : nullptr;
}

} // namespace

Album::Album(std::filesystem::path folder, std::string only) : _folder(std::move(folder)), _only(std::move(only)) {
    if (!_folder.empty()) std::filesystem::create_directories(_folder);
}

void Album::Snap(const std::string& name, double settleSeconds) {
    Wait(settleSeconds);
    SnapNow(name);
    if (!Wants(name)) return;
    const auto note = [&](const Object& object, const char* fault) {
        if (fault) problems.push_back(fmt::format("{}: {} {}", name, TargetOf(object), fault));
    };
    for (const Object* text : VisibleTexts()) note(*text, FaultOfText(*text));
    for (const Object* control : VisibleControls()) note(*control, FaultOfControl(*control));
}

void Album::SnapNow(const std::string& name) {
    // Comes before the name filter, so panels count as seen even when their picture is left out.
    for (const Object* panel : OpenPanels()) _panels.insert(panel->Name());
    if (!Wants(name)) return;
    const std::string file = name + ".png";
    // A name taken twice is written twice but listed once.
    if (std::ranges::count(_pictures, file) == 0) _pictures.push_back(file);
    if (!_folder.empty() && !Screen::SavePicture(_folder / file)) throw Failure("cannot write {}", name);
}

} // namespace holdout::playtest

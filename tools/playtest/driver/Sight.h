#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Engine.h"

/// What a player sees on the screen canvas. The pointers hold until the next frame runs.
///
/// A target is `Panel/Name`: the first visible object of that name anywhere under that panel. `Panel/Name#2` is the
/// second, and `Panel/Name#2/Inner` looks on under that one.
namespace holdout::playtest {

/// Bottom first.
std::vector<Object*> OpenPanels();
bool IsOpen(std::string_view panel);

/// In screen points; empty when the object is inactive, faded out, scrolled away or off the screen.
Rect VisibleRect(const Object& object);
/// Null when nothing visible answers to the target.
Object* Find(std::string_view target);
/// The same, but throws a `Failure`.
Object& Require(std::string_view target);
/// The target that finds a visible object.
std::string TargetOf(const Object& object);

/// What would take a press meant for the middle of the object, if anything.
Object* CoverOf(const Object& object);
/// False of a control that is greyed or switched off.
bool IsEnabled(const Object& control);
/// Visible, enabled and not covered.
bool CanTap(std::string_view target);
/// The visible texts on and under the target, joined by spaces.
std::string TextOf(std::string_view target);

std::vector<Object*> VisibleTexts();
std::vector<Object*> VisibleControls();

} // namespace holdout::playtest

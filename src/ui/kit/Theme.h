// The colours, text styles and pictures of the widget kit. The pictures themselves are in assets/art/ui/.
#pragma once

#include "data/Enums.h"
#include "framework/Engine.h"

namespace holdout {

/// The colours that the kit's pictures come in. The main action is gold, claiming green, a video blue, closing red.
enum class Tone { Grey, Green, Blue, Purple, Gold, Red, Indigo };

constexpr Tone ToneOf(Quality quality) { return static_cast<Tone>(quality); }

/// How a label looks. Vary a theme's style on the spot: `Theme::kBody.Size(24).Left()`.
struct TextStyle {
    float size = 28;
    Color color;
    float outline = 0; ///< As a fraction of the size.
    Vec2 alignment = Anchor::Center;
    bool wrap = false;

    constexpr TextStyle Size(float to) const { return {to, color, outline, alignment, wrap}; }
    constexpr TextStyle Colored(Color to) const { return {size, to, outline, alignment, wrap}; }
    constexpr TextStyle Aligned(Vec2 anchor) const { return {size, color, outline, anchor, wrap}; }
    constexpr TextStyle Left() const { return Aligned(Anchor::Left); }
    constexpr TextStyle Right() const { return Aligned(Anchor::Right); }
    constexpr TextStyle Wrapped() const { return {size, color, outline, alignment, true}; }
};

namespace Theme {

inline constexpr Color kInk = Color::Hex(0x221a2e);
inline constexpr Color kNight = Color::Hex(0x2c2456);
inline constexpr Color kIndigo = Color::Hex(0x5d50a8);
inline constexpr Color kLavender = Color::Hex(0xc9c0f2);
inline constexpr Color kCream = Color::Hex(0xfff1d6);
inline constexpr Color kBrown = Color::Hex(0x5a3a26);
inline constexpr Color kGreen = Color::Hex(0x62d26f);
inline constexpr Color kBlue = Color::Hex(0x4db4ff);
inline constexpr Color kGold = Color::Hex(0xffc93c);
inline constexpr Color kBackdrop = Color::Hex(0x0d0a1a, 0.78f);
/// Over a slab that cannot be pressed, which also turns grey.
inline constexpr Color kDisabledSlab = Color::Hex(0xe4e4ea);

// White with an ink outline, for anything but cream.
inline constexpr TextStyle kTitle{46, kWhite, 0.1f};
inline constexpr TextStyle kHeading{36, kWhite, 0.1f};
inline constexpr TextStyle kLabel{30, kWhite, 0.1f};
inline constexpr TextStyle kSmall{23, kWhite, 0.11f};
inline constexpr TextStyle kHint{26, kLavender, 0.1f};
// Brown, on cream.
inline constexpr TextStyle kBody{30, kBrown};
inline constexpr TextStyle kNote{24, Color::Hex(0x8a6644)};

/// A label shrinks to fit its rectangle, but no further than this.
inline constexpr float kSmallestText = 20;
inline constexpr float kTouchSize = 72;
inline constexpr Vec2 kCardSize{164, 224};

// Nine-slice plates.
inline constexpr std::string_view kFrame = "ui/frame"; ///< A popup's indigo frame.
inline constexpr std::string_view kPanel = "ui/panel"; ///< A darker indigo block on a screen.
inline constexpr std::string_view kInset = "ui/inset"; ///< Cream, inside a frame or a panel.
inline constexpr std::string_view kRow = "ui/row";     ///< Sand, on cream.
inline constexpr std::string_view kWell = "ui/well";   ///< A see-through dark hollow.
inline constexpr std::string_view kPill = "ui/pill";   ///< Dark with round ends, behind a number.
inline constexpr std::string_view kFlat = "ui/flat";   ///< White with round corners, to be tinted.
inline constexpr std::string_view kTrack = "ui/track"; ///< Behind a bar.
inline constexpr std::string_view kToast = "ui/toast";

// Families with a picture for each tone; see `Kit::Toned`.
inline constexpr std::string_view kSlab = "ui/slab";
inline constexpr std::string_view kRound = "ui/round";
inline constexpr std::string_view kBar = "ui/bar";
// These have no indigo.
inline constexpr std::string_view kCell = "ui/cell";
inline constexpr std::string_view kRibbon = "ui/ribbon";
inline constexpr std::string_view kCard = "ui/card";
inline constexpr std::string_view kCardHead = "ui/card_head";

inline constexpr std::string_view kTabOn = "ui/tab_on", kTabOff = "ui/tab_off";
inline constexpr std::string_view kKnob = "ui/knob";
inline constexpr std::string_view kLock = "icons/lock";
// White, to be tinted.
inline constexpr std::string_view kGlow = "ui/glow", kRing = "ui/ring", kHole = "ui/hole";
inline constexpr std::string_view kCloseMark = "ui/mark_close", kPlayMark = "ui/mark_play";

// Skeletons, each with the looping animation `kIdle`.
inline constexpr std::string_view kRedDot = "ui/red_dot", kSparkle = "ui/sparkle";
inline constexpr std::string_view kIdle = "idle";

} // namespace Theme
} // namespace holdout

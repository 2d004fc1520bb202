/*
 * Drives canvases, buttons, lists, layouts and text through reported pointer input and checks what
 * their listeners hear. A fixture builds boxes under one canvas, and callbacks made by Note append
 * words to a shared list that the tests compare, often emptying it with std::exchange between
 * phases. Input goes through Send, which runs a frame after each report, so a gesture is a
 * sequence of handled steps. Text tests skip input and read the laid-out glyphs directly.
 */
#include <gmock/gmock.h>

#include "engine/gui/Gui.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using enum Input::PointerReport::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

/// A screen canvas of the reference size, where boxes are placed in screen points.
class Gui : public testing::Test {
protected:
    Gui() { root.Add<Canvas>(); }

    // The box is first anchored at the centre of its parent and then moved by SetPosition, so the
    // given centre is a place on the screen even when the parent is itself a box somewhere else.
    static Object& Box(Object& parent, std::string name, Vec2 center, Vec2 size = Vec2(100)) {
        Object& box = parent.AddChild(std::move(name)).Place(Anchor::Center, Vec2(0), size);
        box.SetPosition(center);
        box.Add<Image>();
        return box;
    }
    Button& AddButton(Object& box) {
        Button& button = box.Add<Button>();
        button.onClick.Add(Note<>(box.Name() + " click"));
        return button;
    }
    /// Listens as a press effect does.
    void AddPress(Object& box) {
        // GetOrAdd lets the press listeners share the trigger of a button on the same object,
        // while a box without one gets its own.
        EventTrigger& trigger = box.GetOrAdd<EventTrigger>();
        trigger.onDown.Add(Note<const PointerEvent&>("down"));
        trigger.onUp.Add(Note<const PointerEvent&>("up"));
        trigger.onExit.Add(Note<const PointerEvent&>("exit"));
    }
    /// Ten buttons of height 100 behind a window from y = 300 to 600.
    ScrollView& AddList() {
        Object& window = root.AddChild("List").Place(Anchor::BottomLeft, {200, 450}, {200, 300});
        // The content starts with no height and hangs from the window's top. With fitContent the
        // layout grows it to 10 * 100 = 1000, which leaves 1000 - 300 = 700 to scroll.
        Object& content = window.AddChild("Content").Place(Anchor::Top, Vec2(0), {200, 0});
        content.SetPivot(Anchor::Top);
        content.Add<LineLayout>(Axis::Vertical).fitContent = true;
        for (int i = 0; i < 10; ++i) AddButton(Box(content, std::to_string(i), Vec2(0)));
        ScrollView& list = window.Add<ScrollView>();
        list.content = content;
        return list;
    }

    template <class... Args>
    Callback<Args...> Note(std::string what) {
        // The callback ignores its arguments and keeps a pointer to the fixture, so it may run
        // only while the test is alive.
        return [this, what](Args...) { heard.push_back(what); };
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Application::RunFrame(1.f / 60);
    }
    // Running a frame after each report keeps reports from being handled together and gives a drag
    // its passing time.
    static void Send(Input::PointerReport::Kind kind, Vec2 point, int pointer = 0) {
        Input::Report({kind, pointer, point});
        Frames(1);
    }
    static void Tap(Vec2 point) {
        Send(Down, point);
        Send(Up, point);
    }

    Object& root = Object::Create("Canvas");
    std::vector<std::string> heard;
};

TEST_F(Gui, CanvasIsAtLeastTheReferenceSizeAndItsPositionsAreScreenPoints) {
    Object& corner = root.AddChild("Corner").Place(Anchor::TopRight, Vec2(0));
    // The two screens are limited by different sides. 768 by 1024 is scaled by 1024 / 1334,
    // leaving the canvas wider than 750, while 720 by 1680 is scaled by 720 / 750, leaving it
    // taller than 1334.
    for (Vec2i screen : {Vec2i(768, 1024), Vec2i(720, 1680)}) {
        Screen::SetSize(screen);
        Frames(1);
        EXPECT_LT(Distance(corner.Position(), Vec2(screen)), 0.01f);
        EXPECT_NEAR(std::min(root.Size().x / 750, root.Size().y / 1334), 1, 1e-4);
    }
}

TEST_F(Gui, RayFindsWhatCatchesInputTopMostFirst) {
    Object& under = Box(root, "Under", {100, 100});
    Object& over = Box(root, "Over", {100, 100});
    // Each of the next four boxes lies on top of the tested point but drops out for a different
    // reason: its image, its active state, its zero scale or its group.
    Box(root, "Decoration", {100, 100}).Get<Image>()->catchesInput = false;
    Box(root, "Hidden", {100, 100}).SetActive(false);
    Box(root, "Flat", {100, 100}).SetLocalScale(0);
    Box(root, "Passing", {100, 100}).Add<CanvasGroup>().blocksInput = false;
    Object& window = Box(root, "Window", {400, 100});
    window.Add<RectClip>();
    // The window spans x = 350 to 450, so a child at x = 100 is cut away entirely by the clip and
    // can't be hit.
    Object& clipped = Box(window, "Clipped", {100, 100});

    std::vector<Object*> hits;
    Canvas::Raycast({100, 100}, hits);
    EXPECT_THAT(hits, ElementsAre(&over, &under));
    EXPECT_TRUE(Canvas::VisibleRect(clipped).Empty());
}

TEST_F(Gui, EachKindOfEventBubblesToItsOwnListener) {
    Object& box = Box(root, "Button", {100, 100});
    Button& button = AddButton(box);
    // The face covers its parent, so it receives the pointer first. It has listeners for the press
    // but none for a click, which therefore has to climb to the button.
    AddPress(Box(box, "Face", {100, 100}));

    Tap({100, 100});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "Button click"));

    Send(Down, {100, 100});
    // At x = 300 the pointer has left the box, which ends at 150. The listener that got the down
    // still gets its up, but there is no click.
    Send(Move, {300, 100});
    Send(Up, {300, 100});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "exit", "up"));

    // Disabling the button silences its click alone. The group on the canvas, further down,
    // silences the press listeners too.
    button.SetInteractable(false);
    Tap({100, 100});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));

    button.SetInteractable(true);
    root.Add<CanvasGroup>().interactable = false;
    Tap({100, 100});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Gui, InterruptedPressIsReleasedOnceAndNeverClicks) {
    Object& box = Box(root, "Button", {100, 100});
    AddButton(box);
    AddPress(box);

    Send(Down, {100, 100});
    // Deactivating the box ends the press with an up of its own, so the real Up that arrives after
    // reactivation must add nothing.
    box.SetActive(false);
    Frames(1);
    box.SetActive(true);
    Send(Up, {100, 100});
    Send(Down, {100, 100});
    Send(Cancel, {100, 100});
    Send(Down, {100, 100});
    // The popup now covers the button, so the pointer goes up over something other than what it
    // went down on. The press is released without a click.
    Box(root, "Popup", {100, 100});
    Send(Up, {100, 100});
    EXPECT_THAT(heard, ElementsAre("down", "up", "down", "up", "down", "up"));
}

TEST_F(Gui, JoystickKeepsItsFingerWhileOthersPress) {
    Object& area = root.AddChild("Stick").Stretch();
    Joystick& stick = area.Add<Joystick>();
    stick.ring = area.AddChild("Ring");
    AddButton(Box(root, "Pause", {700, 1200}));

    Send(Down, {200, 200}, 1);
    // The stick already belongs to pointer 1, so the second finger's press, move and release must
    // neither steer it nor let go of it.
    Send(Down, {500, 500}, 2);
    Send(Move, {500, 100}, 2);
    Send(Move, {600, 200}, 1);
    Send(Up, {500, 100}, 2);
    Tap({700, 1200});
    // Pointer 1 went from (200, 200) to (600, 200), which is straight right. Pointer 2's downward
    // move has left no trace.
    EXPECT_EQ(stick.Direction(), Vec2(1, 0));
    EXPECT_THAT(heard, ElementsAre("Pause click"));

    Send(Up, {600, 200}, 1);
    EXPECT_EQ(stick.Direction(), Vec2(0));
    // With no finger down the keys steer, and the diagonal (1, 1) is brought to length 1 instead
    // of 1.41.
    Input::SetKeyDirection({1, 1});
    EXPECT_NEAR(Length(stick.Direction()), 1, 1e-5);
}

TEST_F(Gui, DragOnAButtonScrollsItsListAndCoastsToTheEnd) {
    ScrollView& list = AddList();
    AddPress(*list.content->Child(2));
    Send(Down, {200, 350});
    // The moves end at y = 570. The first one, to 370, starts the drag and isn't scrolled itself,
    // so the offset is 570 - 370 = 200.
    for (float y = 370; y < 580; y += 40) Send(Move, {200, y});
    EXPECT_FLOAT_EQ(list.Offset(), 200);
    Send(Up, {200, 570});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));

    // Three seconds are enough to coast to the limit of 700, where button 9 fills y = 300 to 400.
    // The tap at 650 is above the window, so the button scrolled to that place must not hear it.
    Frames(180);
    EXPECT_FLOAT_EQ(list.Offset(), 700);
    Tap({200, 350});
    Tap({200, 650});
    EXPECT_THAT(heard, ElementsAre("9 click"));
}

TEST_F(Gui, ListStretchesPastItsEndAndSpringsBack) {
    ScrollView& list = AddList();
    Send(Down, {200, 550});
    Send(Move, {200, 530});
    Send(Move, {200, 330});
    // The finger pulls 200 past the end after the drag has begun, but the list gives way by less
    // than 150.
    EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Send(Up, {200, 330});
    Frames(90);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(Gui, CardTakesTheDragUnlessItDeclines) {
    ScrollView& list = AddList();
    EventTrigger& card = *list.content->Child(2)->Get<EventTrigger>();
    card.onDrag.Add(Note<const PointerEvent&>("drag"));
    card.onEndDrag.Add(Note<const PointerEvent&>("end"));
    // When the card accepts, it hears both moves and the end while the list stays at 0. When it
    // declines, the list scrolls by 450 - 400 = 50 and the card hears nothing, not even the end.
    for (bool accepts : {true, false}) {
        card.acceptsDrag = [=](const PointerEvent&) { return accepts; };
        Send(Down, {200, 350});
        Send(Move, {200, 400});
        Send(Move, {200, 450});
        EXPECT_FLOAT_EQ(list.Offset(), accepts ? 0 : 50);
        Send(Up, {200, 450});
    }
    EXPECT_THAT(heard, ElementsAre("drag", "drag", "end"));
}

TEST_F(Gui, SliderFollowsThePointerAndToggleFlips) {
    Slider& slider = Box(root, "Slider", {200, 100}, {200, 50}).Add<Slider>();
    Toggle& toggle = Box(root, "Toggle", {500, 100}).Add<Toggle>();
    toggle.onValueChanged.Add(Note<bool>("flipped"));

    // The slider spans x = 100 to 300, so 150 is a quarter of the way. Moving to 500 goes past its
    // end and is held at 1.
    Send(Down, {150, 100});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    Send(Move, {500, 100});
    // This release is over the toggle, but the press began on the slider, so the toggle must not
    // flip.
    Send(Up, {500, 100});
    EXPECT_EQ(slider.Value(), 1);
    toggle.SetOnSilently(true);
    Tap({500, 100});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_THAT(heard, ElementsAre("flipped"));
}

TEST_F(Gui, NestedLayoutsSkipInactiveChildrenWithinTheFrame) {
    Object& column = root.AddChild("Column").Place(Anchor::BottomLeft, {300, 1000}, {210, 0});
    column.SetPivot(Anchor::Top);
    column.Add<LineLayout>(Axis::Vertical, 20).fitContent = true;
    Object& grid = column.AddChild("Grid").Place(Anchor::Center, Vec2(0), {210, 0});
    GridLayout& cells = grid.Add<GridLayout>(2, Vec2(100), Vec2(10));
    cells.fitContent = cells.alignShortRow = true;
    for (int i = 0; i < 3; ++i) Box(grid, "Cell", Vec2(0));
    Object& footer = Box(column, "Footer", Vec2(0));

    // No frame has run since the objects were made, so the query itself must see finished layouts.
    // Two rows take 100 + 10 + 100 = 210 below y = 1000, then come 20 of spacing, which centres
    // the footer at 790 - 20 - 50 = 720.
    EXPECT_EQ(Canvas::Raycast({300, 720}), &footer);
    EXPECT_EQ(grid.Child(2)->Position(), Vec2(300, 840));

    // The two cells left fill one row. The grid shrinks to 100, the footer rises by 110, and the
    // column is 100 + 20 + 100 = 220 tall.
    grid.Child(0)->SetActive(false);
    EXPECT_EQ(Canvas::Raycast({300, 830}), &footer);
    EXPECT_EQ(grid.Child(2)->Position(), Vec2(355, 950));
    EXPECT_EQ(column.Size().y, 220);
}

std::vector<std::u32string> LinesOf(const Text& text) {
    std::vector<std::u32string> lines;
    float baseline = std::numeric_limits<float>::max();
    for (const PlacedGlyph& glyph : text.Lines().Glyphs()) {
        // A change of baseline starts a new line. The starting value differs from that of the
        // first glyph, so there is a line before back() is called. Lines without glyphs don't
        // appear in the result.
        if (std::exchange(baseline, glyph.position.y) != glyph.position.y) lines.emplace_back();
        lines.back() += glyph.character;
    }
    return lines;
}

TEST_F(Gui, TextWrapsByTheChineseRules) {
    Text& text = root.AddChild("Text").Add<Text>("", 30);
    text.wrap = true;
    // Room for four characters and a little slack, so rounding can't push the fourth one down.
    text.GetObject().SetSize({Font::Advance(U'僵', 30) * 4.1f, 0});

    // A comma may not begin a line, so it takes the character before it along. An opening bracket
    // may not end one, and a number stays with its percent sign. A stray byte becomes one
    // replacement character without swallowing the character after it.
    const std::pair<const char*, std::vector<std::u32string>> cases[] = {
        {"僵尸来了快跑", {U"僵尸来了", U"快跑"}}, {"僵尸来了，快跑", {U"僵尸来", U"了，快跑"}},
        {"僵尸来（快）", {U"僵尸来", U"（快）"}}, {"伤害加100%", {U"伤害加", U"100%"}},
        {"僵尸\n来了", {U"僵尸", U"来了"}},       {"僵\xe5尸", {U"僵\ufffd尸"}},
    };
    for (const auto& [source, lines] : cases) {
        text.SetText(source);
        EXPECT_EQ(LinesOf(text), lines) << source;
    }
}

TEST_F(Gui, TextShrinksToFitAndReportsWhatStillOverflows) {
    Text& text = root.AddChild("Text").Add<Text>("僵尸来了", 30);
    // Four characters in the width of three fit at 30 * 3 / 4 = 22.5, hence the bound of 23 below.
    // Without a minSize the text stays at 30 and overflows.
    text.GetObject().SetSize({Font::Advance(U'僵', 30) * 3, 40});
    EXPECT_TRUE(text.Overflows());

    text.minSize = 20;
    EXPECT_FALSE(text.Overflows());
    EXPECT_LT(text.Lines().Size(), 23);

    // Five full characters and three digits don't fit even at 20, so the size stops at the minimum
    // and the overflow is reported.
    text.Format("{}只僵尸来了", 100);
    EXPECT_TRUE(text.Overflows());
    EXPECT_EQ(text.Lines().Size(), 20);
}

} // namespace
} // namespace engine

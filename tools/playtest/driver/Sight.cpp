#include "playtest/driver/Sight.h"

#include <charconv>

#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "playtest/driver/Failure.h"
#include "ui/PanelBase.h"

namespace holdout::playtest {
namespace {

using Objects = std::vector<Object*>;

/// The active objects from `object` down that pass the test, in drawing order.
template <class Test>
void Collect(Object& object, const Test& test, Objects& found) {
    if (!object.ActiveInHierarchy()) return;
    if (test(object)) found.push_back(&object);
    for (Object* child : object.Children()) Collect(*child, test, found);
}

template <class Test>
Objects OnScreenCanvas(const Test& test) {
    Canvas::Refresh();
    Objects found;
    for (Object* root : World::Get().Roots()) {
        const auto* canvas = root->Get<Canvas>();
        if (canvas && canvas->sortingLayer == SortingLayer::Screen) Collect(*root, test, found);
    }
    return found;
}

bool IsVisible(const Object& object) { return !VisibleRect(object).Empty(); }

bool ShowsText(const Object& object) {
    const auto* text = object.Get<Text>();
    if (!text || !text->IsLive() || text->GetText().empty() || text->color.a <= 0) return false;
    return IsVisible(object);
}

Objects VisibleNamed(const Object& scope, std::string_view name) {
    Objects found;
    const auto matches = [&](const Object& object) { return object.Name() == name && IsVisible(object); };
    for (Object* child : scope.Children()) Collect(*child, matches, found);
    return found;
}

Object* FindUnder(Object& scope, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto mark = step.find('#');
    std::size_t number = 1;
    if (mark != std::string_view::npos) std::from_chars(step.data() + mark + 1, step.data() + step.size(), number);
    const Objects found = VisibleNamed(scope, step.substr(0, mark));
    if (number < 1 || number > found.size()) return nullptr;
    return slash == std::string_view::npos ? found[number - 1] : FindUnder(*found[number - 1], path.substr(slash + 1));
}

/// A panel, or the canvas itself for what belongs to none.
bool IsScope(const Object& object) {
    return !object.Parent() || (!object.Parent()->Parent() && object.Get<PanelBase>());
}

bool IsDrawnAfter(const Object& a, const Object& b) {
    const Objects both = OnScreenCanvas([&](const Object& object) { return &object == &a || &object == &b; });
    return !both.empty() && both.back() == &a;
}

} // namespace

Objects OpenPanels() {
    Objects panels;
    for (const Object* root : World::Get().Roots()) {
        std::ranges::copy_if(root->Children(), std::back_inserter(panels),
                             [](const Object* child) { return child->ActiveInHierarchy() && child->Get<PanelBase>(); });
    }
    return panels;
}

bool IsOpen(std::string_view panel) { return std::ranges::count(OpenPanels(), panel, &Object::Name) > 0; }

Rect VisibleRect(const Object& object) {
    return Canvas::VisibleRect(object).Intersection({Vec2(0), Vec2(Screen::Size())});
}

Object* Find(std::string_view target) {
    Canvas::Refresh();
    const auto slash = target.find('/');
    Objects scopes = OpenPanels();
    scopes.insert(scopes.end(), World::Get().Roots().begin(), World::Get().Roots().end());
    const auto scope = std::ranges::find(scopes, target.substr(0, slash), &Object::Name);
    if (scope == scopes.end()) return nullptr;
    return slash == std::string_view::npos ? *scope : FindUnder(**scope, target.substr(slash + 1));
}

Object& Require(std::string_view target) {
    Object* found = Find(target);
    if (!found) throw Failure("{} is not visible", target);
    return *found;
}

std::string TargetOf(const Object& object) {
    const Object* scope = &object;
    while (!IsScope(*scope)) scope = scope->Parent();
    if (scope == &object) return object.Name();
    const Objects namesakes = VisibleNamed(*scope, object.Name());
    const auto number = std::ranges::find(namesakes, &object) - namesakes.begin() + 1;
    return fmt::format("{}/{}{}", scope->Name(), object.Name(), number > 1 ? fmt::format("#{}", number) : "");
}

Object* CoverOf(const Object& object) {
    Object* hit = Canvas::Raycast(VisibleRect(object).Center());
    if (!hit || hit->IsUnder(object) || !IsDrawnAfter(*hit, object)) return nullptr;
    // One piece of a button may lie on another.
    const auto* listener = object.GetInParents<EventTrigger>();
    return listener && listener == hit->GetInParents<EventTrigger>() ? nullptr : hit;
}

bool IsEnabled(const Object& control) {
    const auto* operated = control.Get<Control>();
    return (!operated || operated->Interactable()) && CanvasPart::StateOf(control).interactable;
}

bool CanTap(std::string_view target) {
    const Object* control = Find(target);
    return control && IsEnabled(*control) && !CoverOf(*control);
}

std::string TextOf(std::string_view target) {
    Objects texts;
    Collect(Require(target), ShowsText, texts);
    std::string joined;
    for (const Object* text : texts) joined += (joined.empty() ? "" : " ") + text->Get<Text>()->GetText();
    return joined;
}

Objects VisibleTexts() { return OnScreenCanvas(ShowsText); }

Objects VisibleControls() {
    return OnScreenCanvas([](const Object& object) {
        const auto* trigger = object.Get<EventTrigger>();
        if (!trigger || !IsVisible(object)) return false;
        // A picture with only a press effect belongs to the button around it.
        const bool insideControl = object.Parent() && object.Parent()->GetInParents<Control>();
        return !trigger->onClick.Empty() || !trigger->onDrag.Empty() || (!trigger->onUp.Empty() && !insideControl);
    });
}

} // namespace holdout::playtest

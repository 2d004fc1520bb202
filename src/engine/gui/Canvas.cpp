/*
 * Walks object trees to draw canvases and to find what lies under a point. Both walks start from a
 * CanvasState, let each object's live parts modify it, and pass the result to the children by
 * value, so siblings do not affect each other. Enabled screen canvases are kept in a shared list
 * that ray casts and Refresh go through. Sizes and layouts are refreshed before either walk.
 */
#include "engine/gui/Canvas.h"

#include <ranges>

#include "engine/core/Immortal.h"
#include "engine/gui/CanvasPart.h"
#include "engine/gui/Layout.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// The live screen canvases, oldest first.
struct ScreenCanvases : std::vector<Canvas*> {};

template <class Visit>
void ForEachPart(const Object& object, Visit visit) {
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (auto* part = dynamic_cast<CanvasPart*>(component.get())) visit(*part);
    }
}

CanvasState Descend(const Object& object, CanvasState state) {
    // Clipping belongs to the object that sets it. A child inherits the painter's clip, not the
    // flag.
    state.clips = false;
    ForEachPart(object, [&](const CanvasPart& part) { part.Modify(state); });
    return state;
}

void DrawTree(Painter& painter, const Object& object, CanvasState state) {
    state = Descend(object, state);
    // A fully faded object ends the walk here, so nothing below it is drawn either.
    if (state.tint.a <= 0) return;
    ForEachPart(object, [&](CanvasPart& part) { part.Paint(painter, state.tint); });

    // Pushed after the object's own parts have painted, so only its children are cut. Each push
    // needs the pop below.
    if (state.clips) painter.PushClip(object.WorldRect());
    for (const Object* child : object.Children()) {
        if (child->ActiveInHierarchy()) DrawTree(painter, *child, state);
    }
    if (state.clips) painter.PopClip();
}

void CollectHits(Object& object, CanvasState state, Vec2 point, std::vector<Object*>& hits) {
    state = Descend(object, state);
    // Drops the whole subtree, so a child cannot catch input under a group that lets pointers
    // through.
    if (!state.blocksInput) return;
    const bool inside = !object.LocalRect().Empty() && object.ContainsWorldPoint(point);
    // Without clipping the walk goes on, because children may lie outside their parent's
    // rectangle.
    if (state.clips && !inside) return;

    // The reverse of drawing order: last child first and the object itself after its children, so
    // the top-most hit leads the list.
    for (Object* child : object.Children() | std::views::reverse) {
        if (child->ActiveInHierarchy()) CollectHits(*child, state, point, hits);
    }
    bool catches = false;
    if (inside) ForEachPart(object, [&](const CanvasPart& part) { catches |= part.CatchesInput(); });
    if (catches) hits.push_back(&object);
}

} // namespace

CanvasState CanvasPart::StateOf(const Object& object) {
    return Descend(object, object.Parent() ? StateOf(*object.Parent()) : CanvasState());
}

Canvas::Canvas(Space space) : _space(space) {
    sortingLayer = space == Space::Screen ? SortingLayer::Screen : SortingLayer::Overlay;
}

void Canvas::Raycast(Vec2 point, std::vector<Object*>& hits) {
    Refresh();
    hits.clear();
    // Sorts a copy, so the shared list keeps the order of enabling. With A, B and C enabled in
    // turn at orders 0, 0 and 5, the reversed stable sort visits C, B, A.
    std::vector<Canvas*> canvases = Immortal<ScreenCanvases>();
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    for (const Canvas* canvas : canvases | std::views::reverse) CollectHits(canvas->GetObject(), {}, point, hits);
}

Object* Canvas::Raycast(Vec2 point) {
    std::vector<Object*> hits;
    Raycast(point, hits);
    return hits.empty() ? nullptr : hits.front();
}

Rect Canvas::VisibleRect(const Object& object) {
    if (!object.ActiveInHierarchy() || CanvasPart::StateOf(object).tint.a <= 0) return {};
    Rect visible = object.WorldRect();
    // Starts at the parent because an object's own clip does not cut itself. If nothing is left,
    // the intersection has min beyond max, which Rect::Empty reports.
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        const Canvas* canvas = above->Get<Canvas>();
        if (Descend(*above, {}).clips || (canvas && canvas->_space == Space::Screen)) {
            visible = visible.Intersection(above->WorldRect());
        }
    }
    return visible;
}

void Canvas::Refresh() {
    // Canvases are fitted first, so that layouts are arranged against the current screen size.
    for (Canvas* canvas : Immortal<ScreenCanvases>()) canvas->FitScreen();
    Layout::ArrangeAll();
}

void Canvas::Draw(Painter& painter) {
    Refresh();
    DrawTree(painter, GetObject(), {.tint = color});
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    if (_space != Space::Screen) return;
    Immortal<ScreenCanvases>().push_back(this);
    FitScreen();
}

void Canvas::OnLateUpdate() { Refresh(); }

void Canvas::OnDisable() {
    std::erase(Immortal<ScreenCanvases>(), this);
    Renderer::OnDisable();
}

void Canvas::FitScreen() {
    Object& object = GetObject();
    const Vec2 screen(Screen::Size());
    const Vec2 size = screen / Screen::Scale();
    // Skips placing a canvas that already fits. A new scale alone is noticed too, since it changes
    // size: 1920 pixels are 960 units at scale 2 but 1280 at 1.5.
    if (object.SizeDelta() == size && object.AnchoredPosition() == screen / 2.f) return;
    object.Place(Anchor::Center, screen / 2.f, size);
    object.SetLocalScale(Screen::Scale());
}

} // namespace engine

#include "engine/physics/Triggers.h"

#include <tuple>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// Shapes that close in by less than this in a step cannot skip each other, and are only tested where they end up.
constexpr float kSweptTravel = 0.1f;
/// Exits come ahead of every enter.
constexpr float kExitTime = -1;

std::pair<std::uint64_t, std::uint64_t> KeyOf(const Collider& a, const Collider& b) {
    return {std::min(a.Stay(), b.Stay()), std::max(a.Stay(), b.Stay())};
}

} // namespace

bool Triggers::Contact::Holds() const { return trigger && other && KeyOf(*trigger, *other) == key; }

void Triggers::Detect(std::span<Collider* const> colliders) {
    _samples.clear();
    _sweptBounds.clear();
    for (Collider* collider : colliders) {
        const RigidBody* body = collider->Body();
        const Sample sample{collider, collider->WorldShape(), body ? body->Travel() : Vec2(0), body != nullptr};
        const Rect end = sample.shape.Bounds();
        _samples.push_back(sample);
        _sweptBounds.push_back(end.Including(end.min - sample.travel).Including(end.max - sample.travel));
    }

    _earlier.swap(_contacts);
    _contacts.clear();
    _events.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (!colliders[i]->isTrigger) continue;
        const Rect bounds = _sweptBounds[i];
        for (std::size_t j = 0; j < colliders.size(); ++j) {
            // Two triggers are examined once, from the side of the first.
            if (Touch(bounds, _sweptBounds[j]) && (j > i || !colliders[j]->isTrigger))
                Examine(_samples[i], _samples[j]);
        }
    }

    std::ranges::sort(_contacts, {}, &Contact::key);
    for (const Contact& contact : _earlier) {
        if (!std::ranges::binary_search(_contacts, contact.key, {}, &Contact::key)) {
            _events.push_back({contact, &Component::OnTriggerExit, kExitTime});
        }
    }
    std::ranges::sort(_events, {}, [](const Event& event) { return std::tie(event.time, event.contact.key); });
}

void Triggers::Examine(const Sample& trigger, const Sample& other) {
    Collider &a = *trigger.collider, &b = *other.collider;
    if (!(trigger.hasBody || other.hasBody) || !a.Meets(b) || &a.GetObject() == &b.GetObject()) return;

    const Contact contact{KeyOf(a, b), a, b};
    const bool known = std::ranges::binary_search(_earlier, contact.key, {}, &Contact::key);
    const Vec2 travel = trigger.travel - other.travel;
    std::optional<float> time;
    if (!known && Length(travel) > kSweptTravel) {
        time = trigger.shape.At(trigger.shape.center - travel).Sweep(travel, other.shape);
    }
    if (!time && !trigger.shape.Overlaps(other.shape)) return;

    _contacts.push_back(contact);
    _events.push_back({contact, known ? &Component::OnTriggerStay : &Component::OnTriggerEnter, time.value_or(1)});
}

void Triggers::Deliver() const {
    for (const Event& event : _events) {
        if (!event.contact.Holds()) continue;
        Collider &trigger = *event.contact.trigger, &other = *event.contact.other;
        // A bullet is told at the place of impact, not wherever the step left it.
        if (RigidBody* body = trigger.Body()) body->Show(event.time == kExitTime ? 1 : event.time);
        Tell(event, trigger, other);
        Tell(event, other, trigger);
    }
}

void Triggers::Tell(const Event& event, const Collider& side, Collider& about) {
    // By index, since a callback may add components. Memory lasts until the end of the frame.
    const Object& object = side.GetObject();
    for (std::size_t i = 0; i < object.Components().size() && event.contact.Holds(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsLive()) Log::Guard([&] { (component.*event.callback)(about); });
    }
}

} // namespace engine

#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Finds what each trigger met along the last step, and tells the components of both sides.
class Triggers {
public:
    void Detect(std::span<Collider* const> colliders);
    /// Runs game code, which may switch off, pool or destroy anything.
    void Deliver() const;

private:
    /// A collider at the end of the step.
    struct Sample {
        Collider* collider;
        Shape shape;
        Vec2 travel;
        bool hasBody;
    };
    struct Contact {
        /// The two stays, lower first. A collider that was pooled and came back makes a new contact.
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> trigger, other;

        bool Holds() const;
    };
    struct Event {
        Contact contact;
        void (Component::*callback)(Collider&);
        float time; ///< Fraction of the step; decides the order.
    };

    void Examine(const Sample& trigger, const Sample& other);
    static void Tell(const Event& event, const Collider& side, Collider& about);

    std::vector<Sample> _samples;
    std::vector<Rect> _sweptBounds; ///< One for each sample, apart from them so that the scan stays in the cache.
    std::vector<Contact> _contacts, _earlier; ///< Of this step and the one before, sorted by key.
    std::vector<Event> _events;
};

} // namespace engine

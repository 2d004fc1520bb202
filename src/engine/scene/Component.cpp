#include "engine/scene/Component.h"

#include "engine/scene/Object.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Inside its own creation callback, the enabling that follows settles it.
    if (_created && !_creating) Object::DeliverActivity(*this);
}

RoutineHandle Component::Start(Routine routine) { return Routines::Start(*this, std::move(routine)); }

void Component::StopRoutines() { Routines::StopAll(*this); }

} // namespace engine

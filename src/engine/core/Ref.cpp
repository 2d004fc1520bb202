/*
 * Hands out numbered slots, each with a generation count that a handle copies, so a handle is
 * alive while the two match. Freed slots are reused before the table grows.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

} // namespace

Handle Handle::Acquire() {
    auto& slots = Immortal<Slots>();
    Handle handle;
    if (slots.free.empty()) {
        handle._index = static_cast<std::uint32_t>(slots.generations.size());
        // Generations start at 1 because 0 marks a handle that was never set.
        slots.generations.push_back(1);
        // push_back may move the array, so the pointer that Alive reads is refreshed.
        s_generations = slots.generations.data();
    } else {
        handle._index = slots.free.back();
        slots.free.pop_back();
    }
    handle._generation = s_generations[handle._index];
    return handle;
}

void Handle::Release() const {
    // Expire may run before the destructor does; this stops the slot from being freed twice.
    if (!Alive()) return;
    ++s_generations[_index];
    Immortal<Slots>().free.push_back(_index);
}

void ThrowNullRef() { throw std::logic_error("访问了不存在或已销毁的对象"); }

} // namespace engine

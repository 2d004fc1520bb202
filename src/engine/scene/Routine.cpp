/*
 * Drives coroutines by polling. Each `co_await` only stores its condition in the promise and
 * suspends; `Advance` later tests that condition and resumes the frame once it is met.
 * `Routines::Start` appends an entry and runs it at once up to its first wait, and
 * `Routines::Update` then resumes the live entries in order. Stopping merely marks an entry as
 * ended; `Update` erases the marked ones after its pass.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

struct Entry {
    std::uint64_t id;
    Handle owner;
    Routine routine; ///< Moved out while it runs.
    bool ended = false;
};

struct Scheduler {
    std::vector<Entry> entries; ///< In order of id. Only `Update` removes any.
    std::uint64_t lastId = 0;
    std::map<std::size_t, std::vector<void*>> spareFrames;
};

// Binary search works because ids only grow and entries are appended. The first id is 1, so a
// default handle's 0 finds nothing. The pointer is good only until `entries` next grows or
// shrinks.
Entry* FindEntry(std::uint64_t id) {
    auto& entries = Immortal<Scheduler>().entries;
    const auto entry = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    return entry != entries.end() && entry->id == id ? &*entry : nullptr;
}

} // namespace

// Both conditions must pass. A wait of 0 seconds made on frame 10 resumes on frame 11, as the wake
// time of 0 leaves only the frame test.
std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    _wakeFrame = Time::Frame() + 1;
    _wakeTime = wait.duration > 0 ? Time::Now() + wait.duration : 0;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Tween tween) {
    _tween = tween;
    return await_transform(NextFrame{});
}

// The inner routine is not run here. `Advance` finds it on its next turn, within the same call, so
// nesting costs no extra frame.
std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    _inner = std::move(inner);
    return {};
}

void* Routine::promise_type::operator new(std::size_t size) {
    auto& spare = Immortal<Scheduler>().spareFrames[size];
    if (spare.empty()) return ::operator new(size);
    void* frame = spare.back();
    spare.pop_back();
    return frame;
}

// Blocks are kept by exact size and not given back to the heap, so each pool holds as many as were
// ever in use at once.
void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    Immortal<Scheduler>().spareFrames[size].push_back(frame);
}

bool Routine::Advance(const RoutineHandle& self) {
    promise_type& promise = _frame.promise();
    // Checked on every turn, so a routine that stopped itself is not resumed again.
    while (self.Running()) {
        if (promise._inner._frame) {
            if (promise._inner.Advance(self)) return true;
            // Assignment swaps, so the temporary takes the finished inner frame and destroys it.
            // The outer routine then goes on in this same frame.
            promise._inner = Routine();
            continue;
        }
        if (Time::Frame() < promise._wakeFrame || Time::Now() < promise._wakeTime || promise._tween) return true;
        _frame.resume();
        // Must come before the `done` test: a coroutine that threw is also done, and its exception
        // would be lost. From an inner routine it passes through each outer `Advance`, ending the
        // whole chain.
        if (promise._failure) std::rethrow_exception(promise._failure);
        if (_frame.done()) return false;
    }
    return false;
}

bool RoutineHandle::Running() const {
    const Entry* entry = FindEntry(_id);
    return entry && !entry->ended;
}

void RoutineHandle::Stop() const {
    if (Entry* entry = FindEntry(_id)) entry->ended = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.GetObject().ActiveInHierarchy()) return {};
    auto& scheduler = Immortal<Scheduler>();
    const RoutineHandle handle(++scheduler.lastId);
    owner._hasRoutines = true;
    scheduler.entries.push_back({handle._id, owner.GetHandle(), std::move(routine)});
    Resume(scheduler.entries.size() - 1);
    return handle;
}

void Routines::StopAll(Component& owner) {
    if (!std::exchange(owner._hasRoutines, false)) return;
    for (Entry& entry : Immortal<Scheduler>().entries) {
        if (entry.owner == owner.GetHandle()) entry.ended = true;
    }
}

void Routines::Resume(std::size_t index) {
    auto& entries = Immortal<Scheduler>().entries;
    // The routine may start others, which can move the entries in memory. Held in a local, it
    // stays put, and the index stays right because nothing is erased here. If it has ended, its
    // frame is destroyed on return.
    Routine routine = std::move(entries[index].routine);
    bool goesOn = false;
    Log::Guard([&] { goesOn = routine.Advance(RoutineHandle(entries[index].id)); });
    Entry& entry = entries[index];
    entry.ended = entry.ended || !goesOn;
    if (!entry.ended) entry.routine = std::move(routine);
}

void Routines::Update() {
    auto& entries = Immortal<Scheduler>().entries;
    // The count is fixed first: routines started during the pass have already run to their first
    // wait.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i].ended) Resume(i);
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.ended; });
}

int Routines::Count() {
    return static_cast<int>(std::ranges::count(Immortal<Scheduler>().entries, false, &Entry::ended));
}

} // namespace engine

/*
 * Keeps a list of handlers under each event name and calls them in the order they were added. A
 * raise copies the name's list onto one shared stack, runs the copy and takes it off again, so a
 * handler may add, remove, clear or raise without disturbing the raise it runs in.
 */
#include "framework/EventManager.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Immortal.h"

namespace holdout {

EventArgs* EventArgs::Empty() { return &Immortal<EventArgs>(); }

namespace Welk {
namespace {

using Chain = std::vector<EventHandler>;

struct Bus {
    std::map<std::string, Chain, std::less<>> handlerDic;
    /// The handlers of the raises under way, the innermost raise last.
    Chain running;

    // Null when the name has no chain. A chain whose handlers were all removed stays, and is found
    // empty.
    Chain* Find(std::string_view eventName) {
        const auto entry = handlerDic.find(eventName);
        return entry == handlerDic.end() ? nullptr : &entry->second;
    }

    int Count(bool alive) const {
        std::ptrdiff_t count = 0;
        for (const auto& [name, chain] : handlerDic) count += std::ranges::count(chain, alive, &EventHandler::Alive);
        return static_cast<int>(count);
    }
};

Bus& TheBus() { return Immortal<Bus>(); }

/// A copy of a chain on top of `Bus::running`, for the length of one raise.
class Dispatch {
public:
    // With an outer raise of 3 handlers under way, a nested one begins at index 3.
    Dispatch(Chain& running, const Chain& chain) : _running(running), _begin(running.size()) {
        running.insert(running.end(), chain.begin(), chain.end());
    }
    // Runs during an exception too, cutting the stack back to where this raise began, so an outer
    // raise finds its own part intact.
    ~Dispatch() { _running.erase(_running.begin() + static_cast<std::ptrdiff_t>(_begin), _running.end()); }

    void Run(Component* sender, EventArgs* args) const {
        for (std::size_t i = _begin, end = _running.size(); i < end; ++i) {
            const EventHandler handler = _running[i]; // a nested raise may move the vector
            handler(sender, args);
        }
    }

private:
    Chain& _running;
    std::size_t _begin;
};

} // namespace

void EventManager::AddListener(std::string_view eventName, const EventHandler& handler) {
    Chain* chain = TheBus().Find(eventName);
    if (!chain) chain = &TheBus().handlerDic[std::string(eventName)];
    chain->push_back(handler);
}

void EventManager::RemoveListener(std::string_view eventName, const EventHandler& handler) {
    Chain* chain = TheBus().Find(eventName);
    if (!chain) return;
    const auto last = std::find(chain->rbegin(), chain->rend(), handler);
    // base() points one past the match: removing A from A, B, A gives base 3, so index 2 is
    // erased.
    if (last != chain->rend()) chain->erase(std::prev(last.base()));
}

void EventManager::TriggerEvent(std::string_view eventName, Component* sender, EventArgs* args) {
    if (const Chain* chain = TheBus().Find(eventName)) Dispatch(TheBus().running, *chain).Run(sender, args);
}

// Raises already under way go on with their copies.
void EventManager::Clear() { TheBus().handlerDic.clear(); }

int EventManager::ListenerCount() { return TheBus().Count(true); }

int EventManager::ListenerCount(std::string_view eventName) {
    const Chain* chain = TheBus().Find(eventName);
    return chain ? static_cast<int>(std::ranges::count_if(*chain, &EventHandler::Alive)) : 0;
}

int EventManager::OrphanCount() { return TheBus().Count(false); }

} // namespace Welk
} // namespace holdout

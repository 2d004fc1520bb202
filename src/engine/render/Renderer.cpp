/*
 * Live renderers share one unsorted list, and each remembers its slot there, so leaving it needs
 * no search. ListLive sorts a copy.
 */
#include "engine/render/Renderer.h"

#include <tuple>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct LiveRenderers : std::vector<Renderer*> {};

} // namespace

void Renderer::OnEnable() {
    if (_slot) return;
    auto& live = Immortal<LiveRenderers>();
    _slot = live.size();
    live.push_back(this);
}

void Renderer::OnDisable() {
    if (!_slot) return;
    auto& live = Immortal<LiveRenderers>();
    // The last entry fills the gap and takes over the slot number. If this is the last entry, it
    // just overwrites itself before the pop.
    live[*_slot] = live.back();
    live.back()->_slot = _slot;
    live.pop_back();
    _slot.reset();
}

void Renderer::ListLive(std::vector<Renderer*>& backToFront) {
    backToFront = Immortal<LiveRenderers>();
    std::ranges::sort(backToFront, {}, [](const Renderer* renderer) {
        // The serial breaks ties, since the sort itself is not stable.
        return std::tuple(renderer->sortingLayer, renderer->sortingOrder, renderer->_serial);
    });
}

} // namespace engine

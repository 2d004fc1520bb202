#pragma once

#include <cstddef>

namespace engine::test {

/// Calls of `operator new` on this thread so far.
std::size_t AllocationCount();

/// How often the function allocates on its second call, the first having warmed it up.
template <class Function>
std::size_t AllocationsOnceWarm(Function function) {
    function();
    const std::size_t before = AllocationCount();
    function();
    return AllocationCount() - before;
}

} // namespace engine::test

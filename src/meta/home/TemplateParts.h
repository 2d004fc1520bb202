// What the home screens' rules do to their templates' parts, any of which may be missing.
#pragma once

#include "framework/Engine.h"

#include <vector>

namespace holdout {

/// Null when the list is too short.
template <class Part>
Part* PartAt(const std::vector<Ref<Part>>& parts, int index) {
    return index >= 0 && index < std::ssize(parts) ? parts[index].Get() : nullptr;
}

inline Object* ObjectOf(const Component* part) { return part ? &part->GetObject() : nullptr; }

inline void SetShown(const Component* part, bool shown) {
    if (part) part->GetObject().SetActive(shown);
}

} // namespace holdout

#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Reads `skeletons/<name>.json`. A malformed file is an error line naming the file and the entry; a missing one is
/// silent.
std::optional<SkeletonData> ReadSkeletonFile(std::string_view name);

} // namespace engine

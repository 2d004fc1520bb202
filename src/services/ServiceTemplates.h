#pragma once

#include "services/VorqLoading.h"

namespace holdout {

/// Registers this layer's object templates. The application calls it once, before the first scene.
inline void RegisterServiceTemplates() { VorqLoading::RegisterTemplate(); }

} // namespace holdout

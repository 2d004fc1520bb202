#pragma once

// The part of the engine that nearly every file of the game uses. Drawing, canvas, physics, path and skeleton
// components are included one by one where they are needed.

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace holdout {
using namespace engine;
}

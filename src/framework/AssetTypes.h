// The resources that a record can point to, for headers that only hold such pointers.
#pragma once

#include "framework/Engine.h"

namespace engine {
class AudioClip;
struct SkeletonData;
struct Sprite;
} // namespace engine

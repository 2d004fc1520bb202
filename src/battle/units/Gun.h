#pragma once

#include "battle/units/GunBase.h"

namespace holdout {

/// The ordinary gun: one bullet to a shot.
class Gun final : public GunBase {};

} // namespace holdout

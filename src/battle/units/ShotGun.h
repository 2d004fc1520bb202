#pragma once

#include "battle/units/GunBase.h"

namespace holdout {

/// A gun whose every shot is a cone of pellets, each with its own critical roll.
class ShotGun final : public GunBase {
public:
    void Shoot() override;

private:
    ShotgunLevelData PelletRow() const;
};

} // namespace holdout

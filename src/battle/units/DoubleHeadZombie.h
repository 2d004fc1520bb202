#pragma once

#include "battle/units/ZombieBase.h"

namespace holdout {

/// The splitter: leaves two normal zombies when it dies.
class DoubleHeadZombie final : public ZombieBase {
public:
    void Die() override;
};

} // namespace holdout

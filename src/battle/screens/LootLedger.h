#pragma once

#include "data/Enums.h"
#include "framework/Engine.h"
#include "framework/OrderedMap.h"

namespace holdout {

/// Writes a battle's tally into the profile and remembers how much of it is paid, so that what the defeat screen paid
/// is not paid again after a revive. It sits beside `GameManager`, and so ends with the battle.
class LootLedger final : public Component {
public:
    /// Pays what has been gathered since the last call.
    static void GrantUnpaid();
    /// Pays the whole tally once more.
    static void GrantAgain();

private:
    /// Pays what the tally has beyond these amounts, and raises them to it.
    struct Paid {
        void Settle();

        OrderedMap<RewardType, int> rewards;
        OrderedMap<GunName, int> gunFragments;
        OrderedMap<TowerName, int> towerFragments;
    };

    Paid _paid;
};

} // namespace holdout

#pragma once

#include <optional>

#include "data/LevelConfig.h"

namespace holdout::playtest {

/// One level at one difficulty.
struct Mission {
    int level = 1;
    Difficulty difficulty = Difficulty::Easy;

    /// The first that has not been cleared at that difficulty, locked or not; none once all are.
    static std::optional<Mission> Next(Difficulty difficulty);
    static int ClearedCount(Difficulty difficulty);

    LevelName Name() const { return static_cast<LevelName>(level); }
    bool IsUnlocked() const;
    int Rounds() const;
    int EnergyCost() const;
    /// The coins for a clear or a sweep. The other rewards rise with them.
    int Pay() const;
    /// The health that the first round's zombies bring in a second: the damage that keeps up with them, before any
    /// card has been taken.
    float Need() const;

    auto operator<=>(const Mission&) const = default;
};

} // namespace holdout::playtest

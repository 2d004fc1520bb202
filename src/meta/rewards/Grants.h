// What every screen that hands out rewards shares: summing and granting them, their icons, and where the icons fly.
#pragma once

#include "data/Enums.h"
#include "engine/gui/Image.h"
#include "framework/OrderedMap.h"
#include "ui/FlyIconPanel.h"

#include <optional>

namespace holdout {

/// Rewards summed by kind, in the order first added. Nothing reaches the profile before `Grant`.
struct RewardBundle {
    OrderedMap<RewardType, int> amounts;
    OrderedMap<GunName, int> gunFragments;
    OrderedMap<TowerName, int> towerFragments;

    void AddAmount(RewardType type, int delta) { amounts[type] += delta; }
    /// A fragment type draws that many, of guns and towers. A negative amount counts as 0.
    void Add(BonusRType type, int amount);
    /// One fragment a draw, of a gun or a tower with even odds. A draw is lost when the quality has neither.
    void DrawFragmentsByQuality(Quality quality, int times);
    /// The same, of guns only.
    void DrawGunFragmentsByQuality(Quality quality, int times);

    /// Credits everything to the profile.
    void Grant() const;
    /// Opens the reward popup, which grants nothing.
    void Show() const;
};

/// Null for a value that is no reward, and without the sprite catalogue.
const Sprite* GetSpriteByBonus(BonusRType type);
/// At which the icon's native size comes to about 56 units.
float IconScaleOf(BonusRType type);

/// For any of the enumerations of rewards. None for fragments, guns and experience, which do not fly.
template <class Type>
std::optional<FlyIconType> FlyIconOf(Type type) {
    if constexpr (requires { Type::体力; }) {
        if (type == Type::体力) return FlyIconType::体力;
    }
    switch (type) {
    case Type::金币: return FlyIconType::金币;
    case Type::钻石: return FlyIconType::钻石;
    case Type::普通抽奖券: return FlyIconType::普通抽奖券;
    case Type::高级抽奖券: return FlyIconType::高级抽奖券;
    default: return std::nullopt;
    }
}

/// The header's icon of a currency, or the navigation bar's shop icon for tickets. Null while there is none.
Object* FlyTargetOf(FlyIconType type);
/// Adds coins, diamonds, energy or tickets to the profile.
void Credit(FlyIconType type, int amount);
/// The landing of a flight that brings what is claimed or paid for already: until it runs, the profile holds the
/// goods as in flight, and a start after a crash credits them.
Action CreditOnLanding(FlyIconType type, int amount);
/// Flies what is credited already from a world position. Without a target nothing flies.
void FlyCredited(Vec2 start, FlyIconType type, int amount);
/// Credits when the icons land. Without a target they land where they started.
void FlyThenCredit(Vec2 start, FlyIconType type, int amount);

} // namespace holdout

/*
 * Checks the bonus cards of the one-out-of-three choice against what their operators do in battle.
 * The config is first flattened into pools, each with the facts that decide which operators make
 * sense there. Every bonus is then judged as a whole, and each of its operators by itself, with at
 * most one reason reported per judgement. Tower types are looked up in GameConfig, so its towers
 * must be loaded even when the caller passes in a config of its own.
 */
#include "playtest/check/BonusRules.h"

#include <set>

#include "battle/combat/BonusOperators.h"
#include "battle/combat/OneOutOfThreeConfig.h"
#include "data/GameConfig.h"

namespace holdout {
namespace {

using BonusTarget = CharacterBonusData::BonusTarget;

constexpr std::string_view kFile = "config/OneOutOfThreeConfig.json";

/// A pool, and who is offered it.
struct Pool {
    std::string entry;
    const BonusDataAsset* asset;
    BonusTarget target;
    bool shotgunsOnly = false;
    bool attacks = true; ///< false of walls and baits
};

// Tells whether damage and fire rate bonuses make sense for a tower type. A type not named here
// counts as one that does not attack.
bool Attacks(TowerType type) { return type == TowerType::Trap || type == TowerType::Turret; }

// Lists the two universal pools, then one pool per weapon type, tower type and single tower. The
// assets are borrowed from the config, which must outlive the result.
std::vector<Pool> PoolsOf(const OneOutOfThreeConfig& config) {
    std::vector<Pool> pools{{"weaponUniversalAsset", config.weaponUniversalAsset, BonusTarget::Player},
                            {"towerUniversalAsset", config.towerUniversalAsset, BonusTarget::Tower}};
    for (const auto& [type, asset] : config.weaponAssets) {
        pools.push_back({fmt::format("weaponAssets.{}", type), asset, BonusTarget::Player, type == GunType::Shotgun});
    }
    for (const auto& [type, asset] : config.towerTypeUniversalAssets) {
        pools.push_back(
            {fmt::format("towerTypeUniversalAssets.{}", type), asset, BonusTarget::Tower, false, Attacks(type)});
    }
    for (const auto& [name, asset] : config.towerAssets) {
        const TowerData* tower = GameConfig::GetTowerData(name);
        // A name that GameConfig does not know counts as not attacking, so damage and fire rate
        // bonuses in its pool are reported.
        pools.push_back({fmt::format("towerAssets.{}", name), asset, BonusTarget::Tower, false,
                         tower && Attacks(tower->towerType)});
    }
    return pools;
}

template <class... Kinds>
bool Is(const BonusOperatorBase& step) {
    // The cast also accepts classes derived from the listed ones.
    return (dynamic_cast<const Kinds*>(&step) || ...);
}

/// The number stands in the text, and not as a part of a longer one.
bool Mentions(std::string_view text, float number) {
    // The sign is dropped because a description may put a slow of -30 as "30% slower".
    const std::string digits = fmt::format("{}", std::abs(number));
    const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    for (std::size_t at = text.find(digits); at != text.npos; at = text.find(digits, at + 1)) {
        // With 20 sought in "200, then 20", the first hit is followed by a digit and refused, and
        // the search goes on to the second. At position 0, at - 1 wraps to a huge index, which
        // isDigit rejects by its bounds test.
        if (!isDigit(at - 1) && !isDigit(at + digits.size())) return true;
    }
    return false;
}

// Returns the first rule that a step breaks, or null. The order matters: later tests rely on the
// step already suiting its pool.
const char* FaultOfStep(const BonusOperatorBase& step, const CharacterBonusData& bonus, const Pool& pool) {
    if (Is<AccuracyOperator, TowerHealthPercentOperator>(step)) return "has no effect in battle";
    if (Is<BulletCountOperator>(step) && !pool.shotgunsOnly) return "works on shotguns only";
    const bool forTowers = Is<TowerDamagePercentOperator, TowerFireRatePercentOperator>(step);
    if (forTowers != (pool.target == BonusTarget::Tower)) return "does not work on what the pool is for";
    // Only tower steps get this far in a tower pool, so this catches damage and fire rate offered
    // to walls and baits.
    if (!pool.attacks) return "does nothing for towers that do not attack";

    const auto* slow = dynamic_cast<const EnemyMoveSpeedDecelerateOperator*>(&step);
    const bool isSwitch = Is<InfiniteAmmoOperator>(step);
    if (slow && slow->value >= 0) return "needs a negative value to slow";
    if ((slow || isSwitch) && !bonus.IsMutex()) return "gains nothing from a second pick, so it must be once-only";
    // A switch is on or off, so it is spared the tests of its value and of the number in the text.
    if (isSwitch) return nullptr;
    if (step.value == 0) return "has no value";
    // A slow with a positive duration must state both numbers; any other step only its value.
    const bool told = Mentions(bonus.description, step.value) &&
                      (!slow || slow->duration <= 0 || Mentions(bonus.description, slow->duration));
    return told ? nullptr : "has a number that the description does not give";
}

// Judges the bonus apart from its operators' values and returns the first fault, or null. One
// entry with an operator is enough; empty entries beside it are tolerated.
const char* FaultOfBonus(const CharacterBonusData& bonus, const Pool& pool) {
    if (bonus.bonusName.empty() || bonus.description.empty()) return "needs a name and a description";
    if (bonus.bonusTarget != pool.target) return "has another bonusTarget than its pool";
    if (bonus.IsMutex() && bonus.mutexName != bonus.bonusName) return "is once-only, so it must name itself";
    if (pool.target == BonusTarget::Tower && bonus.description.find("已建") == std::string::npos) {
        return "must say that it strengthens towers already built";
    }
    const auto acts = [](const BonusOperatorEntry& entry) { return entry.operatorBase != nullptr; };
    return std::ranges::any_of(bonus.operatorEntries, acts) ? nullptr : "has no operator";
}

// Any of the three weights can bring up a quality, so one above 0 is enough to require a card for
// it. That card must stay available after repeated picks and must not depend on the weapon or
// towers in use, hence a non-mutex one from weaponUniversalAsset.
void CheckQualitiesAreStocked(const OneOutOfThreeConfig& config, std::vector<std::string>& problems) {
    for (Quality quality : EnumValues<Quality>()) {
        const bool drawn = config.GetWeight(quality) > 0 || config.qualityToExtraWeight.ValueOr(quality) > 0 ||
                           config.qualityToWeightOfRewardAd.ValueOr(quality) > 0;
        const auto alwaysOffered = [&](const CharacterBonusData& bonus) {
            return bonus.quality == quality && !bonus.IsMutex() && bonus.mutexName.empty();
        };
        if (drawn && std::ranges::none_of(BonusesOf(config.weaponUniversalAsset), alwaysOffered)) {
            problems.push_back(fmt::format("{}: weaponUniversalAsset: needs a non-mutex {} bonus", kFile, quality));
        }
    }
}

} // namespace

void CheckBonusRules(const OneOutOfThreeConfig& config, std::vector<std::string>& problems) {
    CheckQualitiesAreStocked(config, problems);
    // Shared by all pools, so a name may occur only once in the whole config. The views point into
    // the bonuses' own strings, which must stay alive until the loop ends.
    std::set<std::string_view> names;
    for (const Pool& pool : PoolsOf(config)) {
        for (const CharacterBonusData& bonus : BonusesOf(pool.asset)) {
            const auto report = [&](std::string_view reason) {
                problems.push_back(fmt::format("{}: {}: {}: {}", kFile, pool.entry, bonus.bonusName, reason));
            };
            if (!names.insert(bonus.bonusName).second) report("has the name of another bonus");
            if (const char* fault = FaultOfBonus(bonus, pool)) report(fault);
            for (const auto& [step] : bonus.operatorEntries) {
                // An empty entry yields no fault, which also keeps step->Kind() below from being
                // called on null.
                const char* fault = step ? FaultOfStep(*step, bonus, pool) : nullptr;
                if (fault) report(fmt::format("{} {}", step->Kind(), fault));
            }
        }
    }
}

void CheckBonuses(std::vector<std::string>& problems) {
    if (const OneOutOfThreeConfig* config = GameConfig::OneOutOfThreeConfig())
        return CheckBonusRules(*config, problems);
    problems.push_back(fmt::format("{}: is missing or malformed", kFile));
}

} // namespace holdout

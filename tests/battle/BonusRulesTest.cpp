/*
 * Holds the bonus card rules to account from both sides: the game's own cards must raise no
 * problem, and each of a list of deliberate breaches must raise one with the expected words. Each
 * breach is an edit to a fresh Draft, which is then handed to CheckBonusRules, so no edit can
 * reach the next case. Problems come back as strings appended to a vector, and the tests look only
 * at their text.
 */
#include <gmock/gmock.h>

#include "battle/combat/BonusOperators.h"
#include "battle/combat/OneOutOfThreeConfig.h"
#include "battle/screens/BattleScreens.h"
#include "playtest/check/BonusRules.h"

namespace holdout {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game's own configuration, with copies of two pools that a case may spoil.
struct Draft {
    Draft() : config(*OneOutOfThreeConfig::Load("OneOutOfThreeConfig")) {
        // The right side reads through the loaded pointer first, then turns that pointer to this
        // object's own copy, so edits stay in the draft. Pass a Draft by reference only: a copied
        // one would still point into the pools of its source.
        config.weaponUniversalAsset = &(guns = *config.weaponUniversalAsset);
        config.towerUniversalAsset = &(towers = *config.towerUniversalAsset);
    }
    CharacterBonusData& Gun() { return guns.bonusDatas.front(); }
    CharacterBonusData& Tower() { return towers.bonusDatas.front(); }

    OneOutOfThreeConfig config;
    BonusDataAsset guns, towers;
};

// Swaps in a single new operator and leaves the rest of the card alone, so its old name,
// description and flags now have to fit an operator they were not written for.
void Use(CharacterBonusData& bonus, std::string_view kind, float value) {
    bonus.operatorEntries = {{BonusOperatorBase::Create(kind)}};
    bonus.operatorEntries[0].operatorBase->value = value;
}

TEST(BonusRules, TheGamesCardsKeepThem) {
    RegisterBattleScreenTemplates();
    std::vector<std::string> problems;
    CheckBonuses(problems);
    EXPECT_THAT(problems, IsEmpty());
}

TEST(BonusRules, EachBreachIsNamed) {
    // The lambdas capture nothing, which lets them sit here as plain function pointers.
    const std::pair<const char*, void (*)(Draft&)> cases[] = {
        {"needs a non-mutex Red bonus",
         [](Draft& d) {
             std::erase_if(d.guns.bonusDatas, [](auto& b) { return b.quality == Quality::Red && !b.IsMutex(); });
         }},
        {"AccuracyOperator has no effect", [](Draft& d) { Use(d.Gun(), "AccuracyOperator", 10); }},
        {"TowerHealthPercentOperator has no effect",
         [](Draft& d) { Use(d.Tower(), "TowerHealthPercentOperator", 15); }},
        {"shotguns only", [](Draft& d) { Use(d.Gun(), "BulletCountOperator", 10); }},
        {"negative value", [](Draft& d) { Use(d.Gun(), "EnemyMoveSpeedDecelerateOperator", 10); }},
        {"must be once-only", [](Draft& d) { Use(d.Gun(), "InfiniteAmmoOperator", 0); }},
        {"does not work on", [](Draft& d) { Use(d.Tower(), "DamagePercentOperator", 15); }},
        {"description does not give", [](Draft& d) { Use(d.Gun(), "DamagePercentOperator", 1); }},
        {"must name itself",
         [](Draft& d) { d.Gun().otherOperatorType = CharacterBonusData::OtherOperatorType::Mutex; }},
        {"already built", [](Draft& d) { d.Tower().description = "伤害 +15%"; }},
        {"another bonusTarget", [](Draft& d) { d.Tower().bonusTarget = CharacterBonusData::BonusTarget::Player; }},
        {"name of another", [](Draft& d) { d.Tower().bonusName = d.Gun().bonusName; }},
        {"has no operator", [](Draft& d) { d.Gun().operatorEntries = {{}}; }},
        {"do not attack", [](Draft& d) { d.config.towerTypeUniversalAssets[TowerType::Defense] = &d.towers; }},
    };
    for (const auto& [expected, spoil] : cases) {
        Draft draft;
        spoil(draft);
        std::vector<std::string> problems;
        CheckBonusRules(draft.config, problems);
        // One edit may break several rules at once, so the expected text has to be in some
        // problem, not be the only one.
        EXPECT_THAT(problems, Contains(HasSubstr(expected)));
    }
}

} // namespace
} // namespace holdout

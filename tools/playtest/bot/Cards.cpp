/*
 * Scores the three cards on offer by quality and by words in their description, then taps the
 * highest.
 */
#include "playtest/bot/Cards.h"

#include "battle/combat/BonusData.h"
#include "battle/screens/OneOutOfThreeItem.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

// In order: damage, fire rate, unlimited, piercing, slowing, projectiles, range, health, critical
// hits, tower.
constexpr std::pair<std::string_view, float> kLikings[] = {
    {"伤害", 1.5f}, {"射速", 1.5f}, {"无限", 1.5f}, {"穿透", 1.2f},  {"减速", 1.2f},
    {"弹丸", 1.2f}, {"射程", 0.8f}, {"生命", 0.6f}, {"暴击", -0.6f}, {"塔", -0.8f},
};

// Each word counts once, however often it occurs. Quality 2 with damage and critical hits gives 2
// + 1.5 - 0.6 = 2.9.
float Promise(const CharacterBonusData& card) {
    auto promise = static_cast<float>(ToInt(card.quality));
    for (const auto& [word, liking] : kLikings) {
        if (card.description.find(word) != std::string::npos) promise += liking;
    }
    return promise;
}

} // namespace

void TakeBestCard() {
    std::string best;
    float bestPromise = std::numeric_limits<float>::lowest();
    for (int number = 1; number <= 3; ++number) {
        const std::string target = fmt::format("OneOutOfThreePanel/Get#{}", number);
        // One card that cannot be tapped yet puts off the whole choice; the bot's next decision
        // tries again.
        if (!CanTap(target)) return;
        const CharacterBonusData* card = Require(target).GetInParents<OneOutOfThreeItem>()->Data();
        if (!card || Promise(*card) <= bestPromise) continue;
        best = target;
        bestPromise = Promise(*card);
    }
    if (!best.empty()) Tap(best);
}

} // namespace holdout::playtest

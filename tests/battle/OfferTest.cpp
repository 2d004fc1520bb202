/*
 * Checks which bonus cards the manager offers and how often. The config has one card for each
 * quality with a weight above zero, so a card's share of many draws is the share of its quality. A
 * test adjusts the config or the assets, calls `Build`, which must come before drawing, and then
 * counts draws or looks cards up by name. A chosen card reaches the manager as an event.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <map>

#include "battle/combat/BonusChosenArgs.h"
#include "battle/combat/OneOutOfThreeConfig.h"
#include "battle/combat/OneOutOfThreeManager.h"
#include "engine/core/Random.h"

namespace holdout {
namespace {

using enum Quality;

CharacterBonusData Card(std::string name, Quality quality, std::string mutexName = {}) {
    CharacterBonusData bonus;
    bonus.bonusName = std::move(name);
    bonus.quality = quality;
    // Has to come before the next line, which moves the name away.
    if (!mutexName.empty()) bonus.otherOperatorType = CharacterBonusData::OtherOperatorType::Mutex;
    bonus.mutexName = std::move(mutexName);
    return bonus;
}

class Offer : public testing::Test {
protected:
    // A fixed sequence, so that the shares are the same on every run.
    Offer() { Random::Seed(1); }

    /// In percent, by name; "" is a blank draw.
    std::map<std::string, double> Shares(bool isRewardAd) {
        // With this many draws the standard deviation of a share is at most 0.35 points, well
        // within the tolerance of 1.5.
        constexpr int kDraws = 20000;
        std::map<std::string, double> shares;
        for (int i = 0; i < kDraws; ++i) {
            const CharacterBonusData* bonus = offers->GetRandomBonusData(isRewardAd);
            shares[bonus ? bonus->bonusName : ""] += 100.0 / kDraws;
        }
        return shares;
    }
    // The map is sorted by name, so ElementsAre needs the names in that order, "" first. A card
    // that was not drawn has no entry, which makes the list complete as well.
    static auto Near(const char* name, double percent) {
        return testing::Pair(name, testing::DoubleNear(percent, 1.5));
    }

    BonusDataAsset anyGun{"", {Card("a", Green), Card("b", Blue), Card("c", Purple)}};
    // With luck 10, Purple weighs 10 + 10 * 1 = 20 beside 50 and 30, a total of 100, so weights
    // read as percent. For the rewarded video the weights 0, 1 and 3 give 0, 25 and 75.
    OneOutOfThreeConfig config{.qualityToWeight = {{Green, 50}, {Blue, 30}, {Purple, 10}, {Gold, 0}},
                               .qualityToExtraWeight = {{Purple, 1}},
                               .qualityToWeightOfRewardAd = {{Green, 0}, {Blue, 1}, {Purple, 3}},
                               .weaponUniversalAsset = &anyGun};
    Ref<OneOutOfThreeManager> offers = Object::Create("Offers").Add<OneOutOfThreeManager>();
};

TEST_F(Offer, LuckRaisesTheOrdinaryDrawOnlyAndDoesNotPileUp) {
    // The second battle builds on the same manager. If luck piled up, Purple would weigh 30 of 110
    // and the shares would miss.
    for (int battle = 0; battle < 2; ++battle) {
        offers->Build(config, {.luck = 10});
        EXPECT_THAT(Shares(false), testing::ElementsAre(Near("a", 50), Near("b", 30), Near("c", 20)));
        EXPECT_THAT(Shares(true), testing::ElementsAre(Near("b", 25), Near("c", 75)));
    }
}

TEST_F(Offer, ADrawAtTheTopOfTheRangeTakesTheLastQualityThatHasAWeight) {
    // The draw includes 1; this seed's first draw is exactly that.
    constexpr std::uint64_t kDrawsOne = 3747935;
    // Guards the premise: with another generator the test would otherwise go on with an ordinary
    // draw.
    ASSERT_EQ(RandomStream(kDrawsOne).Float(), 1.0f);
    offers->Build(config, {.luck = 10});
    for (const bool isRewardAd : {false, true}) {
        // Seeded again for each pass, because it is the first draw that gives 1. Gold, with weight
        // 0, must not be taken in place of Purple.
        Random::Seed(kDrawsOne);
        const CharacterBonusData* bonus = offers->GetRandomBonusData(isRewardAd);
        ASSERT_TRUE(bonus);
        EXPECT_EQ(bonus->bonusName, "c") << "rewarded video: " << isRewardAd;
    }
}

TEST_F(Offer, ThePoolFitsTheGunAndTheEquippedTowers) {
    const auto pool = [](const char* name) { return BonusDataAsset{"", {Card(name, Green)}}; };
    const BonusDataAsset pistol = pool("pistol"), rifle = pool("rifle"), all = pool("all"), turrets = pool("turrets"),
                         spikes = pool("spikes"), trap = pool("trap");
    config.weaponAssets = {{GunType::Pistol, &pistol}, {GunType::Rifle, &rifle}};
    config.towerUniversalAsset = &all;
    // A type without an asset is allowed, and so is an equipped tower without one, such as the
    // second tower below.
    config.towerTypeUniversalAssets = {{TowerType::Turret, &turrets}, {TowerType::Trap, nullptr}};
    config.towerAssets = {{TowerName::尖刺陷阱, &spikes}, {TowerName::捕兽夹, &trap}};
    offers->Build(config, {.gunType = GunType::Rifle, .towers = {TowerName::捕兽夹, TowerName::油桶路障}});

    EXPECT_EQ(offers->GetBonusData("rifle"), &rifle.bonusDatas[0]);
    EXPECT_FALSE(offers->GetBonusData("pistol"));
    EXPECT_FALSE(offers->GetBonusData("spikes"));
    const auto tower = [&](const char* name) {
        // The cast to a reference throws if the card did not come back as a tower bonus.
        return dynamic_cast<const TowerBonusData&>(*offers->GetBonusData(name));
    };
    EXPECT_EQ(tower("all").towerBonusTarget, TowerBonusData::TowerBonusTarget::All);
    EXPECT_EQ(tower("turrets").towerType, TowerType::Turret);
    EXPECT_EQ(tower("trap").towerName, TowerName::捕兽夹);
}

TEST_F(Offer, ChoosingAMutexBonusRemovesItsGroupFromEveryQuality) {
    // Group names are case-sensitive: "M" is not "m", so "b" survives the choice.
    anyGun.bonusDatas = {Card("a", Green), Card("m", Green, "m"), Card("b", Blue, "M"), Card("c", Purple, "m")};
    offers->Build(config, {.luck = 10});
    OnChooseTowerOneOutOfThreeArgs chosen(offers->GetBonusData("m"));
    EventManager::TriggerEvent(GameEvents::OnChooseTowerOneOutOfThree, nullptr, &chosen);
    // Purple loses its single card but keeps its weight, so its 20 percent turn into blank draws
    // instead of going to the other qualities.
    EXPECT_THAT(Shares(false), testing::ElementsAre(Near("", 20), Near("a", 50), Near("b", 30)));
}

} // namespace
} // namespace holdout

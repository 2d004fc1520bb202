/*
 * Holds the economy's tunable values, each with a default that stands until something overwrites
 * it. The shop's packs form a base struct, and the general settings derive from it, so one object
 * carries both. Each struct is followed by a Boost.Describe list that lets generic code reach its
 * members by name, which means a new field has to be entered twice: in the struct and in its list.
 * Validate is meant for values that have already been filled in.
 */
#pragma once

#include "data/Enums.h"

#include <string>

namespace holdout {

// A forward declaration is enough for a reference parameter and keeps the JSON header out of this
// one.
class AssetNode;

/// The shop's supply packs: three each of coins, energy and the two tickets. DiamondNum is a pack's price, and
/// AdWatchCount how often a day the first pack can be had for a video.
struct ShopSupplyConfig {
    // These headings are ordinary members and stand in the describe list as well, so code that
    // walks the members meets them beside the real settings.
    std::string _ShopSupplyHeader = "商店页面补给";
    std::string _ShopSupplyHeader1 = "商店页面补给/金币";
    std::string _ShopSupplyHeader2 = "商店页面补给/体力";
    std::string _ShopSupplyHeader3 = "商店页面补给/普通抽奖券";
    std::string _ShopSupplyHeader4 = "商店页面补给/高级抽奖券";

    // The first pack's fields carry no number, the others end in 2 and 3. The first gives 10 coins
    // per diamond (300 for 30), the larger two give 15 (750 for 50 and 1500 for 100).
    std::string buyCoinByDiamond_Name = "金币礼包1";
    int buyCoinByDiamond_DiamondNum = 30;
    int buyCoinByDiamond_AdWatchCount = 5;
    int buyCoinByDiamond_CoinNum = 300;
    std::string buyCoinByDiamond_Name2 = "金币礼包2";
    int buyCoinByDiamond_DiamondNum2 = 50;
    int buyCoinByDiamond_CoinNum2 = 750;
    std::string buyCoinByDiamond_Name3 = "金币礼包3";
    int buyCoinByDiamond_DiamondNum3 = 100;
    int buyCoinByDiamond_CoinNum3 = 1500;

    // Bigger packs are cheaper by the point: 3 diamonds each in the first, 2 in the second and
    // about 1.67 in the third. The second and third hold more than the default energyMax of 20.
    std::string buyEnergyByDiamond_Name = "体力礼包1";
    int buyEnergyByDiamond_DiamondNum = 30;
    int buyEnergyByDiamond_EnergyNum = 10;
    int buyEnergyByDiamond_AdWatchCount = 5;
    std::string buyEnergyByDiamond_Name2 = "体力礼包2";
    int buyEnergyByDiamond_DiamondNum2 = 50;
    int buyEnergyByDiamond_EnergyNum2 = 25;
    std::string buyEnergyByDiamond_Name3 = "体力礼包3";
    int buyEnergyByDiamond_DiamondNum3 = 100;
    int buyEnergyByDiamond_EnergyNum3 = 60;

    // The price stays at 30 diamonds a ticket in all three packs, so a change to one alone makes
    // the packs differ in value.
    std::string buyNormalTicketByDiamond_Name = "普通抽奖券礼包1";
    int buyNormalTicketByDiamond_DiamondNum = 30;
    int buyNormalTicketByDiamond_NormalTicketNum = 1;
    int buyNormalTicketByDiamond_AdWatchCount = 5;
    std::string buyNormalTicketByDiamond_Name2 = "普通抽奖券礼包2";
    int buyNormalTicketByDiamond_DiamondNum2 = 60;
    int buyNormalTicketByDiamond_NormalTicketNum2 = 2;
    std::string buyNormalTicketByDiamond_Name3 = "普通抽奖券礼包3";
    int buyNormalTicketByDiamond_DiamondNum3 = 90;
    int buyNormalTicketByDiamond_NormalTicketNum3 = 3;

    // Also a flat price, 50 diamonds a ticket. This group has no AdWatchCount, unlike the three
    // above.
    std::string buyAdvancedTicketByDiamond_Name = "高级抽奖券礼包1";
    int buyAdvancedTicketByDiamond_DiamondNum = 50;
    int buyAdvancedTicketByDiamond_AdvancedTicketNum = 1;
    std::string buyAdvancedTicketByDiamond_Name2 = "高级抽奖券礼包2";
    int buyAdvancedTicketByDiamond_DiamondNum2 = 100;
    int buyAdvancedTicketByDiamond_AdvancedTicketNum2 = 2;
    std::string buyAdvancedTicketByDiamond_Name3 = "高级抽奖券礼包3";
    int buyAdvancedTicketByDiamond_DiamondNum3 = 150;
    int buyAdvancedTicketByDiamond_AdvancedTicketNum3 = 3;
};
// The empty parentheses say that there is no base. A member left out of the list still compiles,
// but code that goes by the description does not see it.
BOOST_DESCRIBE_STRUCT(
    ShopSupplyConfig, (),
    (_ShopSupplyHeader, _ShopSupplyHeader1, _ShopSupplyHeader2, _ShopSupplyHeader3, _ShopSupplyHeader4,
     buyCoinByDiamond_Name, buyCoinByDiamond_DiamondNum, buyCoinByDiamond_AdWatchCount, buyCoinByDiamond_CoinNum,
     buyCoinByDiamond_Name2, buyCoinByDiamond_DiamondNum2, buyCoinByDiamond_CoinNum2, buyCoinByDiamond_Name3,
     buyCoinByDiamond_DiamondNum3, buyCoinByDiamond_CoinNum3, buyEnergyByDiamond_Name, buyEnergyByDiamond_DiamondNum,
     buyEnergyByDiamond_EnergyNum, buyEnergyByDiamond_AdWatchCount, buyEnergyByDiamond_Name2,
     buyEnergyByDiamond_DiamondNum2, buyEnergyByDiamond_EnergyNum2, buyEnergyByDiamond_Name3,
     buyEnergyByDiamond_DiamondNum3, buyEnergyByDiamond_EnergyNum3, buyNormalTicketByDiamond_Name,
     buyNormalTicketByDiamond_DiamondNum, buyNormalTicketByDiamond_NormalTicketNum,
     buyNormalTicketByDiamond_AdWatchCount, buyNormalTicketByDiamond_Name2, buyNormalTicketByDiamond_DiamondNum2,
     buyNormalTicketByDiamond_NormalTicketNum2, buyNormalTicketByDiamond_Name3, buyNormalTicketByDiamond_DiamondNum3,
     buyNormalTicketByDiamond_NormalTicketNum3, buyAdvancedTicketByDiamond_Name, buyAdvancedTicketByDiamond_DiamondNum,
     buyAdvancedTicketByDiamond_AdvancedTicketNum, buyAdvancedTicketByDiamond_Name2,
     buyAdvancedTicketByDiamond_DiamondNum2, buyAdvancedTicketByDiamond_AdvancedTicketNum2,
     buyAdvancedTicketByDiamond_Name3, buyAdvancedTicketByDiamond_DiamondNum3,
     buyAdvancedTicketByDiamond_AdvancedTicketNum3))

/// The economy's settings.
struct BasicGameConfig : ShopSupplyConfig {
    int energyMax = 20;         ///< regeneration stops here
    // At the defaults, an empty bar takes 20 times 300 seconds to fill, which is 100 minutes.
    int energyRefillTime = 300; ///< seconds per point
    // A full bar of 20 pays for 20 easy runs, 10 normal ones, or 6 hard ones with 2 points left
    // over.
    int easyDifficultyEnergyConsume = 1;
    int normalDifficultyEnergyConsume = 2;
    int hardDifficultyEnergyConsume = 3;
    // Validate refuses zero or less for this and for the weekly value.
    int dailyTaskFullActivity = 100; ///< points of a full bar
    int weekTaskFullActivity = 200;
    int normalTreasureBoxOpenOneExp = 1; ///< box experience per draw
    // One rare draw counts as much as five normal ones at these defaults.
    int rareTreasureBoxOpenOneExp = 5;
    int dailyFreeSweepCount = 3;
    // Read together with the amount and the time below: 10 normal draw tickets for five minutes of
    // play.
    BonusRType onlineRewardType = BonusRType::普通抽奖券;
    int onlineRewardAmount = 10;
    int onlineRewardTime = 300;      ///< seconds of play
    int supplyEnergyRefilCount = 5;  ///< energy added to the supply store at each of its hours
    // Eight refills of 5 fill an empty store. Validate insists on more than 0 here but does not
    // check the refill amount.
    int supplyEnergyCountTotal = 40; ///< what the supply store holds at most
    int dailyFreeDiamondAmount = 50;
    int dailyAdClaimDiamondAmount = 5; ///< claims per day, not diamonds
    int dailyFreeClaimNormalTicketAmount = 1;
    int coinTicketPrice = 50;
    int dailyFreeRefreshDailyShopCount = 1;
    int dailyAdRefreshDailyShopCount = 5;
    int treasureBoxPage_NormalADDrawCount = 5;
    int treasureBoxPage_RareADDrawCount = 1;
    // Kept as text, so a plain string comparison would put 0.10.0 before 0.9.0.
    std::string gameVersion = "0.0.1";

    /// Any value that is no difficulty costs as much as Easy.
    int GetEnergyConsume(Difficulty difficulty) const;

    /// Refuses zero or less in the values that the game divides by.
    void Validate(const AssetNode& node) const;
};
// Naming the base here lets code that asks for inherited members reach the shop's fields without
// listing them again.
BOOST_DESCRIBE_STRUCT(BasicGameConfig, (ShopSupplyConfig),
                      (energyMax, energyRefillTime, easyDifficultyEnergyConsume, normalDifficultyEnergyConsume,
                       hardDifficultyEnergyConsume, dailyTaskFullActivity, weekTaskFullActivity,
                       normalTreasureBoxOpenOneExp, rareTreasureBoxOpenOneExp, dailyFreeSweepCount, onlineRewardType,
                       onlineRewardAmount, onlineRewardTime, supplyEnergyRefilCount, supplyEnergyCountTotal,
                       dailyFreeDiamondAmount, dailyAdClaimDiamondAmount, dailyFreeClaimNormalTicketAmount,
                       coinTicketPrice, dailyFreeRefreshDailyShopCount, dailyAdRefreshDailyShopCount,
                       treasureBoxPage_NormalADDrawCount, treasureBoxPage_RareADDrawCount, gameVersion))

} // namespace holdout

/*
 * Gives the profile's stored values one shared spelling, so that the code that writes a value and
 * the code that reads it meet at the same entry. Some constants are whole keys, while others are
 * only beginnings that the caller completes with a code or another suffix. All are plain character
 * pointers, so the compiler cannot tell one key from another: a wrong constant still builds and
 * silently addresses a different entry. A constant may be renamed freely as long as its quoted
 * text stays, and every text, built ones included, must differ from the others.
 */
#pragma once

namespace holdout {

/// The keys of the profile in the preference store. Saved games depend on every spelling.
struct DataKeys {
    static constexpr const char* Coin = "Coin";
    static constexpr const char* Diamond = "Diamond";
    static constexpr const char* Energy = "Energy";
    // The spelling is part of the saved key. Correcting it in the quotes would leave the value of
    // existing profiles behind under the old text.
    static constexpr const char* Energt_Max = "Energt_Max";
    static constexpr const char* EnergyTime = "EnergyTime";
    static constexpr const char* NormalTicket = "NormalTicket";
    static constexpr const char* AdvancedTicket = "AdvancedTicket";
    static constexpr const char* GoodsInFlight = "GoodsInFlight";
    static constexpr const char* TreasureBoxLevel = "TreasureBoxLevel";
    static constexpr const char* TreasureBoxExp = "TreasureBoxExp";
    static constexpr const char* PlayerLevel = "PlayerLevel";
    static constexpr const char* PlayerExp = "PlayerExp";

    static constexpr const char* CurrentLevel = "CurrentLevel";
    static constexpr const char* CurrentDifficulty = "CurrentDifficulty";
    // Another odd spelling that has to stay as it is, for the same reason as Energt_Max.
    static constexpr const char* EqualmentWeapon = "EqualmentWeapon";
    // These four keys match the four members of TowerType, one entry for each type. A new type
    // would need a key of its own here.
    static constexpr const char* EquippedTrapTower = "EquippedTrapTower";
    static constexpr const char* EquippedTurretTower = "EquippedTurretTower";
    static constexpr const char* EquippedDefenseTower = "EquippedDefenseTower";
    static constexpr const char* EquippedUtilityTower = "EquippedUtilityTower";

    // Each is followed by the gun's or the tower's code.
    static constexpr const char* GunFragment = "GunFragment";
    // AK47 has code 2, so its level is kept under "GunLevel2". Renumbering GunName would hand one
    // gun's level to another.
    static constexpr const char* GunLevel = "GunLevel";
    // Tower codes have gaps: 捕兽夹 is 2 and 赤铜MK_I is 101, which gives "TowerFragment2" and
    // "TowerFragment101". Build these keys from the code, not from a position in a list.
    static constexpr const char* TowerFragment = "TowerFragment";
    static constexpr const char* TowerLevel = "TowerLevel";

    static constexpr const char* GunCanUpgrade = "GunCanUpgrade";
    static constexpr const char* TowerCanUpgrade = "TowerCanUpgrade";
    static constexpr const char* PlayerCanUpgrade = "PlayerCanUpgrade";
    static constexpr const char* Tutorial1Completed = "Tutorial1Completed";
    static constexpr const char* Tutorial2Completed = "Tutorial2Completed";
    static constexpr const char* StartPack = "StartPack";

    static constexpr const char* LevelProgress = "LevelProgress";
    static constexpr const char* LevelHighestRound = "LevelHighestRound";
    static constexpr const char* LevelTotalRounds = "LevelTotalRounds";
    static constexpr const char* LevelRewardClaimed = "LevelRewardClaimed";
    static constexpr const char* AlbumData = "AlbumData";

    static constexpr const char* PlayDays = "PlayDays";
    static constexpr const char* SupplyAccumulatedEnergy = "SupplyAccumulatedEnergy";
    // The ending "Key" belongs to the stored text here, as it does in DailyShopDateKey and
    // FirstSignInDateKey, so it cannot be dropped as a mere naming habit.
    static constexpr const char* SupplyLastCalcCstKey = "SupplyLastCalcCstKey";
    static constexpr const char* DailyShopDateKey = "DailyShopDateKey";
    static constexpr const char* DailyShopItemIds = "DailyShopItemIds";
    // The one constant whose text differs from its name. The closing underscore also keeps the
    // keys built from it apart from DailyShopItemIds, which begins with the same letters.
    static constexpr const char* DailyShopItemPrefix = "DailyShopItem_";
    static constexpr const char* FreeDiamondClaimed = "FreeDiamondClaimed";
    static constexpr const char* DailyFirstShareDone = "DailyFirstShareDone";
    static constexpr const char* DailyShareRewardClaimed = "DailyShareRewardClaimed";
    static constexpr const char* DailyAdClaimDiamondCount = "DailyAdClaimDiamondCount";
    static constexpr const char* DailyFreeRefreshDailyShopTime = "DailyFreeRefreshDailyShopTime";
    static constexpr const char* DailyAdRefreshDailyShopTime = "DailyAdRefreshDailyShopTime";
    // "AD" is in capitals in this key and the next, but "Ad" in the other keys. Copy each as it
    // stands.
    static constexpr const char* TreasureBoxPage_NormalADDrawCount = "TreasureBoxPage_NormalADDrawCount";
    static constexpr const char* TreasureBoxPage_RareADDrawCount = "TreasureBoxPage_RareADDrawCount";
    static constexpr const char* ShopSupplyCoinAdCountLeft = "ShopSupplyCoinAdCountLeft";
    static constexpr const char* ShopSupplyEnergyAdCountLeft = "ShopSupplyEnergyAdCountLeft";
    static constexpr const char* ShopSupplyNormalTicketAdCountLeft = "ShopSupplyNormalTicketAdCountLeft";
    static constexpr const char* DailyFreeSweepCountLeft = "DailyFreeSweepCountLeft";
    // A separate entry from DailyFirstShareDone, whose text merely ends in the same words. Writing
    // one leaves the other unchanged.
    static constexpr const char* FirstShareDone = "FirstShareDone";
    static constexpr const char* FirstShareRewardClaimed = "FirstShareRewardClaimed";
    static constexpr const char* SignInDays = "SignInDays";
    static constexpr const char* FirstSignInDateKey = "FirstSignInDateKey";
    static constexpr const char* SignInClaimedDays = "SignInClaimedDays";
    static constexpr const char* SevenDayClaimedDays = "SevenDayClaimedDays";
    static constexpr const char* OnlineRewardClaimed = "OnlineRewardClaimed";
    static constexpr const char* OnlineRewardRemainTime = "OnlineRewardRemainTime";

    // The daily and the weekly records use separate keys throughout, so either set can be cleared
    // without touching the other. The weekly ones begin with "Week", not "Weekly".
    static constexpr const char* DailyTaskProgress = "DailyTaskProgress";
    static constexpr const char* WeekTaskProgress = "WeekTaskProgress";
    static constexpr const char* DailyTaskClaimed = "DailyTaskClaimed";
    static constexpr const char* WeekTaskClaimed = "WeekTaskClaimed";
    static constexpr const char* DailyTaskActivity = "DailyTaskActivity";
    static constexpr const char* WeekTaskActivity = "WeekTaskActivity";
    static constexpr const char* DailyActivityRewardClaimed = "DailyActivityRewardClaimed";
    static constexpr const char* WeekActivityRewardClaimed = "WeekActivityRewardClaimed";
    static constexpr const char* DailyRandomKillGunType = "DailyRandomKillGunType";
    static constexpr const char* WeekRandomKillGunType = "WeekRandomKillGunType";
};

} // namespace holdout

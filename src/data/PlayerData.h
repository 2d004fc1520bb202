#pragma once

#include "data/Enums.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace holdout {

struct DailyShopData;
struct GunData;

/// Whether the codex shows a kind of zombie.
struct AlbumData {
    ZombieName zombieName{};
    bool isUnlocked = false;
};
BOOST_DESCRIBE_STRUCT(AlbumData, (), (zombieName, isUnlocked))

/// Coins, diamonds, energy and tickets, as one delivery.
struct Parcel {
    int coin = 0;
    int diamond = 0;
    int energy = 0;
    int normalTicket = 0;
    int advancedTicket = 0;

    bool operator==(const Parcel&) const = default;
};
BOOST_DESCRIBE_STRUCT(Parcel, (), (coin, diamond, energy, normalTicket, advancedTicket))

/// The player's saved profile. Everyone reads its fields in place; its operations change them, write the keys
/// concerned at once and announce the change on the event bus. Whoever writes a field calls its Save operation.
/// The fields hold nothing before EnsureLoaded, which the clock's start-up and the operations call.
class PlayerData {
public:
    /// One slot of the daily shop. Exactly one of the two ids is above 0.
    struct DailyItemData {
        DailyItemType type = DailyItemType::Random;
        int gunId = 0;
        int towerId = 0;
        Quality quality = Quality::Green;
        int unitPrice = 0; ///< coins per fragment
        int count = 0;
        bool purchased = false;

        bool operator==(const DailyItemData&) const = default;
    };
    struct GunOffer {
        const GunData* gun = nullptr;
        int price = 0;
    };
    struct TowerOffer {
        TowerName tower = TowerName::None;
        Quality quality = Quality::Green;
        int price = 0;
    };

    static constexpr int kSignInCycleDays = 15;
    static constexpr int kDailyShopSlots = 5;
    static constexpr GunName kStartPackGun = GunName::MAC10;
    static constexpr int kStartPackFragments = 5; ///< of kStartPackGun

    static inline int supplyAccumulatedEnergy = 0;
    static inline std::string supplyLastCalcCstKey;
    static inline int playDays = 0; ///< days on which the game was played

    static inline int coin = 0;
    static inline int diamond = 0;
    static inline int energy = 0; ///< rewards and purchases may take it above energyMax
    static inline int energyMax = 0;
    static inline int energyTime = 0; ///< seconds until the next point; 0 at or above energyMax
    static inline int playerLevel = 1;
    static inline int playerExp = 0; ///< not yet spent on levels
    static inline int normalTicket = 0;
    static inline int advancedTicket = 0;
    /// Claimed or paid for, and still flying to its counter. It is saved with the claim and credited when it lands,
    /// or by the next start if the game died first.
    static inline Parcel goodsInFlight;

    static inline LevelName currentLevel = LevelName::第一关;
    static inline Difficulty currentDifficulty = Difficulty::Easy;
    static inline GunName equalmentWeapon{};
    static inline TowerName equippedTrapTower{};
    static inline TowerName equippedTurretTower{};
    static inline TowerName equippedDefenseTower{};
    static inline TowerName equippedUtilityTower{};
    static inline GunType dailyRandomKillGunType{};
    static inline GunType weekRandomKillGunType{};

    // An entry for every member of the enumeration. Level 0 is locked.
    static inline std::map<GunName, int> gunLevels;
    static inline std::map<GunName, int> gunFragment;
    static inline std::map<TowerName, int> towerLevels;
    static inline std::map<TowerName, int> towerFragment;

    static inline int treasureBoxLevel = 1;
    static inline int treasureBoxExp = 0;

    // The navigation bar's red dots: raised at most once a run, and never saved.
    static inline bool gunCanUpgrade = false;
    static inline bool towerCanUpgrade = false;
    static inline bool playerCanUpgrade = false;

    // Bound to the day. Every count is what is left today.
    static inline std::map<int, DailyItemData> dailyShopItems;
    static inline std::string dailyShopDateKey;
    static inline bool dailyFreeDiamondClaimed = false;
    static inline bool dailyFreeNormalTicketClaimed = false; ///< never saved
    static inline int dailyAdClaimDiamondCount = 0;
    static inline int dailyFreeRefreshDailyShopTime = 0;
    static inline int dailyAdRefreshDailyShopTime = 0;
    static inline bool firstShareDone = false;
    static inline bool firstShareRewardClaimed = false;
    static inline bool dailyFirstShareDone = false;
    static inline bool dailyShareRewardClaimed = false;
    static inline int treasureBoxPage_NormalADDrawCount = 0;
    static inline int treasureBoxPage_RareADDrawCount = 0;
    static inline int shopSupplyCoinAdCountLeft = 0;
    static inline int shopSupplyEnergyAdCountLeft = 0;
    static inline int shopSupplyNormalTicketAdCountLeft = 0;
    static inline bool onlineRewardClaimed = false;
    static inline int onlineRewardRemainTime = 0;  ///< seconds of play
    static inline int signInDays = 0;              ///< calendar days since firstSignInDateKey, which is day 1
    static inline std::set<int> signInClaimedDays; ///< days of the current cycle
    static inline std::string firstSignInDateKey;
    static inline std::set<int> sevenDayClaimedDays;

    // By task id or chest id. Progress, claims and the index load on first use: read them through the operations.
    static inline std::map<int, int> dailyTaskProgress;
    static inline std::map<int, int> weekTaskProgress;
    static inline std::map<int, bool> dailyTaskClaimed;
    static inline std::map<int, bool> weekTaskClaimed;
    static inline std::map<TaskType, std::vector<int>> dailyTaskTypeToIds;
    static inline std::map<TaskType, std::vector<int>> weekTaskTypeToIds;
    static inline std::map<int, bool> dailyActivityRewardClaimed;
    static inline std::map<int, bool> weekActivityRewardClaimed;
    static inline int dailyTaskActivity = 0;
    static inline int weekTaskActivity = 0;
    static inline int dailyFreeSweepCountLeft = 0;

    static inline std::map<std::string, bool> levelProgress;      ///< by GetLevelProgressKey
    static inline std::map<std::string, int> levelHighestRound;   ///< by GetLevelRoundKey
    static inline std::map<std::string, int> levelTotalRounds;    ///< by GetLevelRoundKey
    static inline std::map<std::string, bool> levelRewardClaimed; ///< by GetLevelProgressKey
    static inline std::map<ZombieName, bool> albumDataDic;
    static inline std::vector<AlbumData> albumDataList;

    // ---- Loading (PlayerData.cpp)

    /// On its first call: the configuration, then Load and StartPack.
    static void EnsureLoaded();
    /// Reads the profile from the store, and brings whatever the configuration does not know into range.
    static void Load();
    /// The first guns and towers; granted once per profile.
    static void StartPack();

    // ---- Currencies and experience (PlayerData.wallet.cpp). Sums saturate.

    /// A negative amount spends, unchecked: the caller tests the balance first.
    static void AddCoin_Diamond_Energy(int coinNum, int diamondNum, int energyNum);
    static void AddTicket(int normalTicketNum, int advancedTicketNum);
    /// Spends both amounts or, when either is short, nothing.
    static bool UseTicket(int normalTicketNum, int advancedTicketNum);
    /// Credits them at once.
    static void AddGoods(const Parcel& goods);
    /// The goods are owed from now on, until `LandGoods` credits them.
    static void SendGoods(const Parcel& goods);
    static void LandGoods(Parcel goods); ///< by value: it may be handed goodsInFlight itself
    static void AddTreasureBoxLevel_Exp(int levelNum, int expNum);
    static void AddPlayerLevel_PlayerExp(int levelNum, int expNum);
    /// Credits the energy that regenerated in the clock's seconds since the last session, or in those given.
    static void ProcessOfflineEnergyRecovery();
    static void ProcessOfflineEnergyRecovery(std::int64_t elapsedSeconds);
    static void SaveCoin_Diamond_Energy();
    static void SaveTicket();
    static void SaveTreasureBoxData();
    static void SavePlayerLevel();

    // ---- Guns and towers (PlayerData.equipment.cpp)

    static void AddGunProgress(GunName gunName, int fragmentDelta, int levelUpDelta);
    static void AddTowerProgress(TowerName towerName, int fragmentDelta, int levelUpDelta);
    static void SetEqualmentWeapon(GunName gunName);
    static void SetEquippedTower(TowerName tower);
    static TowerName GetEquippedTower(TowerType type);
    /// Trap for a tower without configuration.
    static TowerType ResolveTowerType(TowerName tower);
    static void SaveEqualmentWeapon();
    static void SaveEquippedTowers();
    static void SaveGunFragment();
    static void SaveGunLevel();
    static void SaveTowerFragment();
    static void SaveTowerLevel();

    // ---- Levels, the tutorial and the codex (PlayerData.progress.cpp)

    static void SetCurrentLevel(LevelName level);
    static void SetCurrentDifficulty(Difficulty difficulty);
    /// Keeps the best round, and sets every progress mark that it reaches.
    static void UpdateHighestRound(LevelName levelName, Difficulty difficulty, int currentRound, int totalRound);
    static void MarkLevelAsCompleted(LevelName level, Difficulty difficulty, PassLevelType passType);
    static bool IsLevelCompleted(LevelName level, Difficulty difficulty, PassLevelType passType);
    static void MarkLevelRewardClaimed(LevelName level, Difficulty difficulty, PassLevelType passType);
    static bool IsLevelRewardClaimed(LevelName level, Difficulty difficulty, PassLevelType passType);
    static bool IsLevelUnlocked(LevelName level, Difficulty difficulty);
    static std::string GetLevelRoundKey(LevelName level, Difficulty difficulty);
    static std::string GetLevelProgressKey(LevelName level, Difficulty difficulty, PassLevelType passType);
    static bool IsTutorial1Completed();
    static bool IsTutorial2Completed();
    static void SetTutorial1Completed(bool completed);
    static void SetTutorial2Completed(bool completed);
    static bool IsZombieUnlock(ZombieName zombie);
    /// Does not save.
    static void SetZombieIsUnlocked(ZombieName zombie, bool isUnlocked);
    /// Unlocks the kinds not seen before.
    static void AutoCheckZombieList(std::span<const ZombieName> zombieNames);
    static void SaveCurrentLevel();
    static void SaveCurrentDifficulty();
    static void SaveLevelProgress();
    static void SaveLevelHighestRound();
    static void SaveLevelTotalRounds();
    static void SaveLevelRewardClaimed();
    static void SaveAlbumData();

    // ---- Daily counters and the two calendars (PlayerData.daily.cpp)

    static void LoadSupplyData();
    static void SaveSupplyData();
    static void LoadDailyFlags();
    static void SaveDailyFlags();
    static void LoadShareFlags();
    static void SaveShareFlags();
    /// Refills every daily counter but the free sweeps.
    static void ResetAdDailyFlag();
    /// Does not save.
    static void ResetDailyShareFlags();
    static void ResetDailyFreeSweepCountLeft();
    static void LoadOnlineRewardData();
    static void SaveOnlineRewardData();
    static void ResetOnlineRewardDaily();
    static void LoadPlayDays();
    static void SavePlayDays();
    static void LoadSignInData();
    static void SaveSignInData();
    static void RefreshSignInDaysAfterTimeManagerInit();
    static void IncreaseSignInDays();
    /// Follows the calendar forwards, never back. Entering a later cycle clears the claimed days.
    static void UpdateSignInDaysBasedOnDate();
    /// 1..kSignInCycleDays
    static int GetCurrentCycleDay();
    static void MarkDayAsClaimed(int day);
    static bool IsDayClaimed(int day);
    static void LoadSevenDayData();
    static void SaveSevenDayData();
    static void MarkSevenDayAsClaimed(int day);
    static bool IsSevenDayClaimed(int day);

    // ---- The daily shop (PlayerData.shop.cpp)

    static void LoadDailyShop();
    static void SaveDailyShop();
    static std::string GetDailyShopItemKey(int id);
    static std::map<int, DailyItemData>& GetOrGenerateTodayDailyShop();
    /// Does not save.
    static void GenerateDailyShopForToday();
    static DailyItemData PickRandomDailyItem();
    static GunOffer PickRandomGunAndPrice();
    static TowerOffer PickRandomTowerAndPrice();
    /// The row for a treasure-box level, clamped to the table; null when the table is empty.
    static const DailyShopData* ResolveDailyShopDataForPlayerLevel(int level);
    static int GetCoinsByQuality(const DailyShopData& row, Quality quality);

    // ---- Tasks and activity (PlayerData.tasks.cpp)

    /// Advances every daily and weekly task of the type.
    static void AddTaskProgress(TaskType type, int amount);
    static void AddTaskProgressForPeriod(int id, bool isDaily, int amount);
    /// Advances the random-gun task of each period that asks for this type.
    static void AddRandomWeaponKillProgress(GunType weaponType, int amount);
    /// May exceed the task's target.
    static int GetTaskProgress(int id, bool isDaily);
    static void SetTaskProgress(int id, bool isDaily, int value);
    static bool GetTaskClaimed(int id, bool isDaily);
    static void SetTaskClaimed(int id, bool isDaily, bool claimed);
    static int GetActivity(bool isDaily);
    static void AddActivity(bool isDaily, int amount);
    static bool GetActivityRewardClaimed(int id, bool isDaily);
    static void SetActivityRewardClaimed(int id, bool isDaily, bool claimed);
    /// The first such task's id, or 0.
    static int GetTaskIdByType(TaskType type, bool isDaily);
    static GunType GetRandomKillGunType(bool isDaily);
    static void RandomizeDailyRandomKillGunType();
    static void RandomizeWeekRandomKillGunType();
    static void ResetDailyTaskProgress();
    static void ResetWeekTaskProgress();
    static void ResetDailyTaskClaimed();
    static void ResetWeekTaskClaimed();
    static void ResetDailyActivityRewardClaimed();
    static void ResetWeekActivityRewardClaimed();
    static void ResetDailyTaskActivity();
    static void ResetWeekTaskActivity();
    static void EnsureRandomKillGunTypesInited();
    static void EnsureTaskProgressInited();
    static void EnsureTaskClaimedInited();
    static void EnsureActivityRewardClaimedInited();
    static void EnsureTaskTypeIndexInited();
    static void LoadTaskProgress();
    static void LoadTaskClaimed();
    static void LoadTaskActivity();
    static void LoadActivityRewardClaimed();
    static void SaveTaskProgress();
    static void SaveTaskClaimed();
    static void SaveTaskActivity();
    static void SaveActivityRewardClaimed();

private:
    static void LoadTicket();
    static void LoadCoin_Diamond_Energy();
    static void LoadTreasureBoxData();
    static void LoadPlayerLevel();
    static void LoadGuns();
    static void LoadTowers();
    static void LoadUpgradeFlags();
    static void LoadCurrentLevel();
    static void LoadLevelRecords();
    static void LoadAlbumData();
    static void GrantStartEquipment();
    /// Leaves an owned, configured gun and an owned tower of the right type in every slot.
    static void RepairEquipment();

    static inline bool _loaded = false;
    static inline bool _taskProgressLoaded = false;
    static inline bool _taskClaimedLoaded = false;
    static inline bool _taskIndexBuilt = false;
};
BOOST_DESCRIBE_STRUCT(PlayerData::DailyItemData, (), (type, gunId, towerId, quality, unitPrice, count, purchased))

} // namespace holdout

#include "data/PlayerData.h"

#include "data/GameConfig.h"
#include "data/ProfileStore.h"

namespace holdout {

using namespace profile;

namespace {

bool HasStartPack() { return LocalDataManager::GetInt(DataKeys::StartPack, 0) == 1; }

} // namespace

void PlayerData::EnsureLoaded() {
    if (_loaded) return;
    Load();
    StartPack();
    // The game died while these flew to their counters.
    if (goodsInFlight != Parcel{}) LandGoods(goodsInFlight);
}

void PlayerData::Load() {
    // First: should it fail, the profile must not count as loaded, or the next save would write its empty fields.
    GameConfig::EnsureLoaded();
    _loaded = true;
    _taskProgressLoaded = false;
    _taskClaimedLoaded = false;

    LoadTicket();
    LoadCoin_Diamond_Energy();
    LoadSupplyData();
    LoadGuns();
    LoadTreasureBoxData();
    LoadCurrentLevel();
    LoadTowers();
    LoadPlayerLevel();
    LoadDailyShop();
    LoadDailyFlags();
    LoadShareFlags();
    LoadUpgradeFlags();
    LoadSignInData();
    LoadSevenDayData();
    LoadPlayDays();
    LoadLevelRecords();
    LoadTaskActivity();
    LoadActivityRewardClaimed();
    LoadOnlineRewardData();
    LoadAlbumData();
    if (HasStartPack()) RepairEquipment();
}

void PlayerData::StartPack() {
    if (!_loaded) Load();
    if (HasStartPack()) return;
    GrantStartEquipment();
    // Grants of nothing, so that the keys exist and the screens hear of them.
    AddCoin_Diamond_Energy(0, 0, 0);
    AddTicket(0, 0);
    AddTicket(0, 0);
    Write(DataKeys::StartPack, 1);
    RepairEquipment();
}

void PlayerData::LoadUpgradeFlags() {
    gunCanUpgrade = ReadFlag(DataKeys::GunCanUpgrade);
    towerCanUpgrade = ReadFlag(DataKeys::TowerCanUpgrade);
    playerCanUpgrade = ReadFlag(DataKeys::PlayerCanUpgrade);
}

} // namespace holdout

/*
 * Keeps the day's offer cells in step with the profile. Opening the panel builds the cells if they
 * are absent or stale, and each frame compares the day marks of the last build with the current
 * ones. A mismatch rebuilds the cells and then the controls that depend on daily counters. A
 * manual refresh spends a free or a video refresh, deals new offers, saves them and goes through
 * the same rebuild.
 */
#include "meta/shop/ShopPanel.h"

#include "data/PlayerData.h"
#include "meta/rewards/Grants.h"
#include "meta/shop/DailyItem.h"
#include "services/SdkTool.h"
#include "services/TimeManager.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/Motions.h"

#include <ranges>

namespace holdout {
namespace {

constexpr float kCountdownSeconds = 1;
// The cells dip, swell and settle, one after another.
constexpr float kSpawnStagger = 0.08f;
// Ends at 1, the resting scale that StopSpawnTweens also restores.
constexpr Motions::PulseStep kSpawnPulse[] = {{0.8f, 0.108f}, {1.1f, 0.144f}, {1, 0.108f}};

} // namespace

void ShopPanel::InitializeAnimationButtons() { ButtonScaleAnimator::AttachEventTriggers(animationButtons); }

void ShopPanel::OnFirstFrame() {
    diamondIconTargetPosition = FlyTargetOf(FlyIconType::钻石);
    coinIconTargetPosition = FlyTargetOf(FlyIconType::金币);
    energyIconTargetPosition = FlyTargetOf(FlyIconType::体力);
}

void ShopPanel::OnUpdate() {
    FollowNewDay();
    UpdateDayRemainTime();
}

void ShopPanel::OnPanelOpened() {
    EnsureDailyItemsBuilt();
    // An open panel may be opened again.
    EventManager::RemoveListener(GameEvents::OnTicketChanged, this, &ShopPanel::OnTicketChanged);
    EventManager::AddListener(GameEvents::OnTicketChanged, this, &ShopPanel::OnTicketChanged);
    // A full timer makes the call below write the countdown at once, not up to a second later.
    _remainUpdateTimer = kCountdownSeconds;
    UpdateDayRemainTime();
    UpdateTicketCount();
    UpdateTreasureBoxData();
    UpdateDayBoundControls();
    StopSpawnTweens();
    PlaySpawnAnimations();
}

void ShopPanel::OnPanelClosed() {
    EventManager::RemoveListener(GameEvents::OnTicketChanged, this, &ShopPanel::OnTicketChanged);
}

void ShopPanel::UpdateDayBoundControls() {
    UpdateRefreshUIStates();
    UpdateDrawButtonState();
    InitSupplyItems();
}

bool ShopPanel::CellsAreOfToday() const {
    // Both marks must match. The date key changes at midnight, the play day when the clock deals
    // the new day, so cells built between the two are still replaced after the second.
    return _builtPlayDay == PlayerData::playDays && _builtDateKey == TimeManager::GetTodayCstKey();
}

void ShopPanel::EnsureDailyItemsBuilt() {
    if (_spawnedItems.empty() || !CellsAreOfToday()) RebuildDailyItemsFromStoredData();
}

bool ShopPanel::FollowNewDay() {
    // With no cells yet there is nothing to replace; the first build belongs to OnPanelOpened.
    if (_spawnedItems.empty() || CellsAreOfToday()) return false;
    ForceRebuildDailyItems();
    UpdateDayBoundControls();
    return true;
}

void ShopPanel::RebuildDailyItemsFromStoredData() {
    if (!dailyItemPrefab || !dailyItemRoot) return;
    for (Object* cell : dailyItemRoot->Children() | std::views::reverse) {
        cell->SetActive(false); // or it keeps its place in the grid for this frame
        cell->Destroy();
    }
    // Emptied before StopSpawnTweens, which would otherwise rescale the cells just destroyed.
    _spawnedItems.clear();
    StopSpawnTweens();

    // A midnight that the clock has not seen yet would have these offers dealt here, and again by the clock.
    TimeManager::Instance()->FollowTheDay();
    CreateItem(DailyItemType::FreeDiamond, nullptr, 0, 0);
    for (const auto& [id, entry] : PlayerData::GetOrGenerateTodayDailyShop()) {
        CreateItemWithId(id, entry.type, entry.unitPrice, entry.count);
    }
    // Both marks are taken after the deal, since following the day above may have moved them.
    _builtDateKey = TimeManager::GetTodayCstKey();
    _builtPlayDay = PlayerData::playDays;
}

void ShopPanel::ForceRebuildDailyItems() {
    _builtDateKey.clear();
    RebuildDailyItemsFromStoredData();
    StopSpawnTweens();
    PlaySpawnAnimations();
}

// For a cell without a slot in the profile, such as the free diamonds; the gun is ignored.
void ShopPanel::CreateItem(DailyItemType type, const GunData* /*gun*/, int price, int count) {
    CreateItemWithId(DailyItem::kNoEntry, type, price, count);
}

void ShopPanel::CreateItemWithId(int entryId, DailyItemType type, int price, int count) {
    DailyItem* item = dailyItemPrefab->Instantiate(dailyItemRoot).Get<DailyItem>();
    item->Init(type, price, count, entryId);
    _spawnedItems.emplace_back(item);
}

void ShopPanel::PlaySpawnAnimations() {
    for (float place = 0; DailyItem * item : _spawnedItems) {
        // The free diamonds start at 0 s, the next cell at 0.08 s, the third at 0.16 s.
        _spawnTweens.push_back(Motions::Pulse(item->GetObject(), kSpawnPulse, place++ * kSpawnStagger));
    }
}

void ShopPanel::StopSpawnTweens() {
    for (const Tween& tween : _spawnTweens) tween.Kill();
    _spawnTweens.clear();
    // A pulse killed midway would leave its cell at some scale between 0.8 and 1.1.
    for (DailyItem* item : _spawnedItems) item->GetObject().SetLocalScale(1);
}

void ShopPanel::UpdateDayRemainTime() {
    if (!dayRemainTimeText) return;
    _remainUpdateTimer += Time::Delta();
    if (_remainUpdateTimer < kCountdownSeconds) return;
    // The overshoot is dropped, which does no harm: the remaining time is asked afresh for each
    // writing and does not add up errors.
    _remainUpdateTimer = 0;
    int hours = 0, minutes = 0, seconds = 0;
    TimeManager::GetUtcTimeUntilDayEnds(hours, minutes, seconds);
    dayRemainTimeText->Format("自动刷新时间{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void ShopPanel::UpdateRefreshUIStates() {
    const bool isFree = PlayerData::dailyFreeRefreshDailyShopTime > 0;
    dailyFreeRefreshDailyShopTimeText->GetObject().SetActive(isFree);
    dayRemainTimeRewardObject->SetActive(!isFree);
    refreshDailyItemsButton->SetInteractable(isFree || PlayerData::dailyAdRefreshDailyShopTime > 0);
}

void ShopPanel::OnClickRefreshDailyItems() {
    // Free refreshes go first. The counter is passed by reference, so that RefreshOffers lowers
    // the kind that was used.
    if (PlayerData::dailyFreeRefreshDailyShopTime > 0) return RefreshOffers(PlayerData::dailyFreeRefreshDailyShopTime);
    if (PlayerData::dailyAdRefreshDailyShopTime <= 0) return;
    const auto reward = [this] {
        PlayerData::AddTaskProgress(TaskType::看广告, 1);
        RefreshOffers(PlayerData::dailyAdRefreshDailyShopTime);
    };
    SdkTool::ShowRewardedAd({this, reward});
}

// The caller has checked that the counter is above zero. Offers and counter are both saved before
// the rebuild, which reads the offers back from the profile.
void ShopPanel::RefreshOffers(int& refreshesLeft) {
    --refreshesLeft;
    PlayerData::GenerateDailyShopForToday();
    PlayerData::SaveDailyShop();
    PlayerData::SaveDailyFlags();
    ForceRebuildDailyItems();
    UpdateDayBoundControls();
}

} // namespace holdout

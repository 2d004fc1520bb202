/*
 * Runs the sign-in calendar: it makes a cell for each configured day, marks today's and pays its
 * reward. The first opening builds the cells, and later ones redraw them from the player's claimed
 * days. Two maps, keyed by the day of the cycle, lead to a day's cell and its row of
 * configuration, and they are filled and cleared together. A claim reads the cycle day anew, gives
 * the reward, marks the day and then redraws, in that order.
 */
#include "meta/rewards/SignInPanel.h"

#include "data/FindRow.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/rewards/Grants.h"
#include "services/AudioManager.h"
#include "ui/TipPopup.h"
#include "ui/UIShowPopupAnimator.h"

#include <algorithm>

namespace holdout {

void SignInPanel::OnPanelOpened() {
    UIShowPopupAnimator::PlayOpen(body);
    if (isCellsInitialized) return UpdateSignInCellsStatus();
    InitializeSignInCells();
}

void SignInPanel::OnPanelClosed() {
    for (const auto& [day, cell] : dayToCellMap) {
        // The cell may be gone by now, so the reference is tested first. Opening the panel again
        // sets today's cell breathing through ShowDay.
        if (cell) SetBreathing(*cell, false);
    }
}

void SignInPanel::OnUpdate() {
    // Costs one comparison per frame while the day stands still. The refresh stores the new play
    // day, so it runs once for each turn of the day.
    if (isCellsInitialized && _shownPlayDay != PlayerData::playDays) UpdateSignInCellsStatus();
}

void SignInPanel::InitializeSignInCells() {
    _shownPlayDay = PlayerData::playDays;
    currentCycleDay = PlayerData::GetCurrentCycleDay();
    const SignInConfigAsset* config = GameConfig::SignInConfig();
    // Without a configuration isCellsInitialized stays false, so the next opening tries again.
    if (!config) return Log::Error("签到配置为空！");

    std::vector<SignInData> rows = config->signInDatas;
    // The rows are sorted in a copy, leaving the shared configuration as it is. Cells appear in
    // the order they are instantiated, so day 1 comes first however the table is written.
    std::ranges::stable_sort(rows, {}, &SignInData::day);
    for (const SignInData& row : rows) {
        CheckInCell* cell = checkInCellPrefab->Instantiate(checkInCellRoot).Get<CheckInCell>();
        checkInCells.emplace_back(cell);
        dayToCellMap[ToInt(row.day)] = cell;
        dayToSignInDataMap[ToInt(row.day)] = row;
        ShowDay(*cell, row);
    }
    isCellsInitialized = true;
}

void SignInPanel::UpdateSignInCellsStatus() {
    _shownPlayDay = PlayerData::playDays;
    currentCycleDay = PlayerData::GetCurrentCycleDay();
    // One lost cell is enough to rebuild them all, and so is an empty list. Past this test the
    // cells in the map can be dereferenced without a check.
    if (!checkInCells.empty() && std::ranges::all_of(checkInCells, [](const CheckInCell* cell) { return cell; })) {
        // Both maps get their keys in the same loop, so at() finds a row for each cell.
        for (const auto& [day, cell] : dayToCellMap) ShowDay(*cell, dayToSignInDataMap.at(day));
        return;
    }
    // Cells left over would push the new ones, and so their titles, along.
    for (const CheckInCell* cell : std::exchange(checkInCells, {})) {
        if (cell) cell->GetObject().DestroyNow();
    }
    dayToCellMap.clear();
    dayToSignInDataMap.clear();
    // Lowered first, so that a rebuild that finds no configuration leaves the panel marked as not
    // built.
    isCellsInitialized = false;
    InitializeSignInCells();
}

void SignInPanel::ShowDay(CheckInCell& cell, const SignInData& row) const {
    const bool claimed = PlayerData::IsDayClaimed(ToInt(row.day));
    const bool today = ToInt(row.day) == currentCycleDay;
    cell.Init(row.rewardType, GetRewardIcon(row.rewardType), row.rewardAmount, claimed, today);
    SetBreathing(cell, today && !claimed);
}

const Sprite* SignInPanel::GetRewardIcon(SignRewardType type) {
    const auto icon = FlyIconOf(type);
    return icon ? FlyIconPanel::TryGetRewardSprite(*icon) : nullptr;
}

const SignInData* SignInPanel::GetSignInDataByDay(int day) const {
    // The rows kept with the cells come first. The configuration is searched when the maps lack
    // the day, as when no cells were built.
    if (const auto found = dayToSignInDataMap.find(day); found != dayToSignInDataMap.end()) return &found->second;
    const SignInConfigAsset* config = GameConfig::SignInConfig();
    return config ? FindRow(config->signInDatas, &SignInData::day, static_cast<DayOfHalfMonth>(day)) : nullptr;
}

CheckInCell* SignInPanel::CellOf(int day) const {
    const auto found = dayToCellMap.find(day);
    return found == dayToCellMap.end() ? nullptr : found->second.Get();
}

void SignInPanel::OnClickClaim() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    // Read again because the day may have turned since the cells were last drawn. The claimed
    // check, the reward and the mark below all use this one value.
    currentCycleDay = PlayerData::GetCurrentCycleDay();
    if (PlayerData::IsDayClaimed(currentCycleDay)) return TipPopup::Show("今天已经签到过了！");
    const SignInData* row = GetSignInDataByDay(currentCycleDay);
    if (!row) return Log::Error("未找到第{0}天的签到数据！", currentCycleDay);

    // Stopped before the flight, which starts from the icon inside this cell.
    if (const CheckInCell* cell = CellOf(currentCycleDay)) SetBreathing(*cell, false);
    GiveReward(*row);
    PlayerData::MarkDayAsClaimed(currentCycleDay);
    UpdateSignInCellsStatus();
}

void SignInPanel::GiveReward(const SignInData& signInData) {
    const CheckInCell* cell = CellOf(currentCycleDay);
    if (const auto icon = FlyIconOf(signInData.rewardType)) {
        // With no cell for the day, the reward flies from the panel itself.
        Fly(cell ? cell->iconImage->GetObject() : GetObject(), *icon, signInData.rewardAmount);
    }
    Log::Info("领取第{0}天奖励：{1} x{2}", signInData.day, signInData.rewardType, signInData.rewardAmount);
}

} // namespace holdout

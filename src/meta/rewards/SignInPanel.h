#pragma once

#include "data/RewardTables.h"
#include "meta/rewards/CalendarPanel.h"
#include "meta/rewards/CheckInCell.h"

#include <map>

namespace holdout {

/// The fifteen-day sign-in cycle. Only today can be claimed; a missed day is lost.
class SignInPanel final : public CalendarPanel {
public:
    const Template* checkInCellPrefab = nullptr;
    Ref<Object> checkInCellRoot;

    void OnClickClaim();

    void OnFirstFrame() override { EnsureTargetPositions(); }
    /// Left open over midnight, it shows the new day.
    void OnUpdate() override;
    void OnPanelOpened() override;
    void OnPanelClosed() override;

    static void RegisterTemplate();

private:
    void InitializeSignInCells();
    /// Builds the cells anew if any is gone.
    void UpdateSignInCellsStatus();
    void ShowDay(CheckInCell& cell, const SignInData& row) const;
    static const Sprite* GetRewardIcon(SignRewardType type);
    const SignInData* GetSignInDataByDay(int day) const;
    CheckInCell* CellOf(int day) const;
    void GiveReward(const SignInData& signInData);

    std::vector<Ref<CheckInCell>> checkInCells;
    std::map<int, Ref<CheckInCell>> dayToCellMap;
    std::map<int, SignInData> dayToSignInDataMap;
    bool isCellsInitialized = false;
    int currentCycleDay = 0;
    int _shownPlayDay = 0;
};

} // namespace holdout

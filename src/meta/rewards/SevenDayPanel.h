#pragma once

#include "data/RewardTables.h"
#include "meta/rewards/CalendarPanel.h"
#include "meta/rewards/SevenDayItem.h"

#include <map>

namespace holdout {

/// A new player's seven rewards. Each waits, in any order, from the day of play of its number on.
class SevenDayPanel final : public CalendarPanel {
public:
    static constexpr int kDays = 7;

    std::vector<Ref<SevenDayItem>> sevenDayItems; ///< The first day first.

    void OnClickClaimReward(int day);

    void OnPanelOpened() override;
    /// Left open over midnight, it shows the new day.
    void OnUpdate() override;
    void OnPanelClosed() override;

    static void RegisterTemplate();

private:
    void InitializeSevenDayItems();
    void UpdateSevenDayItemsStatus();
    static const Sprite* GetRewardIcon(SevenDayRewardType type);
    void GiveReward(const SevenDayData& data, int day);

    std::map<int, SevenDayData> dayToDataMap; ///< Only days that have a cell.
    bool isInitialized = false;
    int _shownPlayDay = 0;
};

} // namespace holdout

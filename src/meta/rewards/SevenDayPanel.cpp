/*
 * Shows the seven-day rewards and pays them out. The first opening sorts the config's rows into a
 * map by day; after that, one refresh method redraws the cells from the map and the profile. A tap
 * checks the claim, pays it, marks the day and refreshes.
 */
#include "meta/rewards/SevenDayPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/rewards/Grants.h"
#include "services/AudioManager.h"
#include "ui/TipPopup.h"
#include "ui/UIShowPopupAnimator.h"

namespace holdout {

void SevenDayPanel::OnPanelOpened() {
    UIShowPopupAnimator::PlayOpen(body);
    // Reads the flag and sets it in one step: the first opening sees false and goes on to load the
    // rows, while later ones just refresh.
    if (std::exchange(isInitialized, true)) return UpdateSevenDayItemsStatus();
    InitializeSevenDayItems();
}

void SevenDayPanel::OnPanelClosed() {
    // Ends the endless tweens while the panel is closed. The refresh at the next opening restarts
    // those still due.
    for (const SevenDayItem* item : sevenDayItems) {
        if (item) SetBreathing(*item, false);
    }
}

void SevenDayPanel::InitializeSevenDayItems() {
    const SevenDayConfigAsset* config = GameConfig::SevenDayConfig();
    if (!config) return Log::Error("七日签到配置为空！");
    // The refresh indexes the cells by day - 1. Returning here leaves the map empty, so it touches
    // no cell.
    if (std::ssize(sevenDayItems) != kDays) {
        return Log::Error("七日签到物品数量不正确，期望7个，实际{0}个！", sevenDayItems.size());
    }
    for (const SevenDayData& row : config->sevenDayDatas) {
        // Days outside the range have no cell and are dropped. A second row for the same day
        // replaces the first.
        if (const int day = ToInt(row.day); day >= 1 && day <= kDays) dayToDataMap[day] = row;
    }
    UpdateSevenDayItemsStatus();
}

void SevenDayPanel::OnUpdate() {
    // Compares with the day of the last refresh, so a new day unlocks its cell while the panel is
    // open, without a redraw on every update.
    if (isInitialized && _shownPlayDay != PlayerData::playDays) UpdateSevenDayItemsStatus();
}

void SevenDayPanel::UpdateSevenDayItemsStatus() {
    _shownPlayDay = PlayerData::playDays;
    for (const auto& [day, row] : dayToDataMap) {
        SevenDayItem& item = *sevenDayItems[day - 1];
        const bool claimed = PlayerData::IsSevenDayClaimed(day);
        item.Init(row.day, row.rewardType, GetRewardIcon(row.rewardType), row.rewardAmount, claimed,
                  {this, [this, day = day] { OnClickClaimReward(day); }});
        // Missed days stay claimable: on play day 3, those of days 1 to 3 not yet claimed breathe,
        // and day 4 rests.
        SetBreathing(item, PlayerData::playDays >= day && !claimed);
    }
}

const Sprite* SevenDayPanel::GetRewardIcon(SevenDayRewardType type) {
    // Guns do not fly, so they have no icon here and take the gun's own sprite below.
    if (const auto icon = FlyIconOf(type)) return FlyIconPanel::TryGetRewardSprite(*icon);
    const SpritesConfig* config = GameConfig::SpritesConfig();
    const auto gun = GunOf(type);
    return config && gun ? config->uiSprites.GetGunSpriteByEnum(*gun) : nullptr;
}

void SevenDayPanel::OnClickClaimReward(int day) {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    if (PlayerData::IsSevenDayClaimed(day)) return TipPopup::Show("该奖励已领取！");
    if (PlayerData::playDays < day) {
        // On play day 2, a tap on day 5 says that 3 days are left.
        return TipPopup::Show(fmt::format("还需{0}天可领取该奖励！", day - PlayerData::playDays));
    }
    const auto row = dayToDataMap.find(day);
    if (row == dayToDataMap.end()) return Log::Error("未找到第{0}天的奖励数据！", day);

    // Puts the cell back to its normal scale before the flight starts from its icon.
    SetBreathing(*sevenDayItems[day - 1], false);
    GiveReward(row->second, day);
    // Has to come before the refresh, which reads the claim to show the mark and keep the cell at
    // rest.
    PlayerData::MarkSevenDayAsClaimed(day);
    UpdateSevenDayItemsStatus();
}

void SevenDayPanel::GiveReward(const SevenDayData& data, int day) {
    EnsureTargetPositions();
    if (const auto icon = FlyIconOf(data.rewardType)) {
        const bool isCurrency = *icon == FlyIconType::金币 || *icon == FlyIconType::钻石;
        // Coins and diamonds without a counter are credited at once, with no flight. Other goods
        // fly regardless and land on the panel if they have no target.
        if (isCurrency && !TargetOf(*icon)) {
            Credit(*icon, data.rewardAmount);
        } else {
            Fly(sevenDayItems[day - 1]->iconImage->GetObject(), *icon, data.rewardAmount);
        }
    } else if (const auto gun = GunOf(data.rewardType)) {
        RewardBundle reward;
        // A negative amount becomes 0, which `Grant` skips.
        reward.gunFragments[*gun] = std::max(0, data.rewardAmount);
        reward.Grant();
        reward.Show();
    }
    Log::Info("领取第{0}天奖励：{1} x{2}", day, data.rewardType, data.rewardAmount);
}

} // namespace holdout

/*
 * Turns tickets and rewarded videos into draws from the two treasure boxes. Once a draw is paid
 * for, OpenBox rolls and grants the loot immediately, and the opening animation only puts off
 * showing it. Each opening picks a quality, a fragment count and a gun or tower by the odds of the
 * current box level; the experience earned may then raise that level for later draws. Balances and
 * counters live in PlayerData, and the update methods copy them to the controls.
 */
#include "meta/shop/ShopPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/rewards/Grants.h"
#include "meta/shop/ChestTip.h"
#include "meta/shop/OpenBoxPanel.h"
#include "meta/shop/ShopParts.h"
#include "services/SdkTool.h"
#include "services/WeightSelector.h"
#include "ui/GetRewardPanel.h"
#include "ui/TipPopup.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <array>

namespace holdout {
namespace {

constexpr std::string_view kNoNormalTicket = "普通抽奖券不足", kNoAdvancedTicket = "高级抽奖券不足";

/// Null for a level that the table does not have.
const TreasureBoxLevelData* RowOfLevel(int level) {
    const auto rows = GameConfig::TreasureBoxLevelDatas();
    // Levels count from 1, so level 1 is rows[0]. Null for level + 1 is also how callers recognise
    // the top level.
    return level >= 1 && level <= std::ssize(rows) ? &rows[level - 1] : nullptr;
}

/// Odds that the table leaves out read as all zero.
bool IsLeftOut(const TreasureBoxData& box) {
    return std::ranges::all_of(std::array{box.greenQuality, box.blueQuality, box.purpleQuality, box.goldQuality,
                                          box.redQuality, box.weight1, box.weight3, box.weight5, box.weight10},
                               [](int weight) { return weight == 0; });
}

/// Null, with an error in the log, when the table does not have them.
const TreasureBoxData* OddsOf(int level, bool isRare) {
    const TreasureBoxLevelData* row = RowOfLevel(level);
    if (!row) {
        Log::Error("[ShopPanel] 宝箱等级无效：{0}", level);
        return nullptr;
    }
    const TreasureBoxData& box = isRare ? row->rareTreasureBoxData : row->normalTreasureBoxData;
    if (!IsLeftOut(box)) return &box;
    // Tells a level that lacks both boxes from one that lacks just the kind asked for; the result
    // is null either way.
    if (IsLeftOut(row->normalTreasureBoxData) && IsLeftOut(row->rareTreasureBoxData)) {
        Log::Error("[ShopPanel] 未找到等级{0}的宝箱配置", level);
    } else {
        Log::Error("[ShopPanel] 未找到{}宝箱配置", isRare ? "高级" : "普通");
    }
    return nullptr;
}

void ShowSingleDraw(Button& button, Image& face, Image& ticketIcon, const ShopPanel::DrawCost& cost, int tickets,
                    int videosLeft) {
    const UISprites& sprites = GameConfig::Sprites();
    // Tickets come before videos. With 3 tickets and 2 videos the button shows x1; with no ticket
    // and 2 videos, the video mark and a count of 2; with neither, a count of 0 on a disabled
    // button.
    const bool byTicket = tickets > 0;
    if (byTicket) {
        face.sprite = sprites.singleDrawIconButton;
        cost.text->SetText("x1");
    } else {
        face.sprite = videosLeft > 0 ? sprites.useAdIconButton : sprites.unuseAdIconButton;
        cost.text->Format("剩{}次", std::max(0, videosLeft));
    }
    button.SetInteractable(byTicket || videosLeft > 0);
    ticketIcon.GetObject().SetActive(byTicket);
    cost.adMark->GetObject().SetActive(!byTicket);
}

// Adds one opening to the bundle. Repeated hits on one gun or tower share a key, so 3 and then 5
// fragments become a single entry of 8.
void OpenOnce(const TreasureBoxData& box, RewardBundle& loot) {
    const QualityWeight weights[] = {{Quality::Green, box.greenQuality},
                                     {Quality::Blue, box.blueQuality},
                                     {Quality::Purple, box.purpleQuality},
                                     {Quality::Gold, box.goldQuality},
                                     {Quality::Red, box.redQuality}};
    const Quality quality = WeightSelector::PickDailyItemQuality(weights);
    const int fragments = ShopPanel::PickFragmentCount(box);
    const auto [gun, tower] = WeightSelector::PickDailyGunOrTowerFragment(quality, WeightSelector::PickGunOverTower());
    if (gun) {
        loot.gunFragments[GunName{gun->id}] += fragments;
    } else if (tower) {
        loot.towerFragments[TowerName{tower->id}] += fragments;
    } else {
        // The bundle stays as it was, but the opening still counts for tasks and experience.
        Log::Warning("[ShopPanel] 未找到品质{0}的物品", EnumName(quality));
    }
}

// The loot has been granted by now, so this only displays it. It is empty when the box had no
// odds.
void Reveal(const std::optional<RewardBundle>& loot) {
    if (!loot) return;
    loot->Show();
    if (!UIManager::Instance()->GetPanel<GetRewardPanel>()) Log::Error("[ShopPanel] 未找到GetRewardPanel");
}

} // namespace

void ShopPanel::UpdateTicketCount() {
    normalTicketCountText->SetNumber(PlayerData::normalTicket);
    advancedTicketCountText->SetNumber(PlayerData::advancedTicket);
}

void ShopPanel::UpdateDrawButtonState() {
    ShowSingleDraw(*normalTicketSingleDrawButton, *normalTicketSingleDrawButtonImage, *normalTicketSingleDrawButtonIcon,
                   normalDrawCost, PlayerData::normalTicket, PlayerData::treasureBoxPage_NormalADDrawCount);
    ShowSingleDraw(*advancedTicketSingleDrawButton, *advancedTicketSingleDrawButtonImage,
                   *advancedTicketSingleDrawButtonIcon, advancedDrawCost, PlayerData::advancedTicket,
                   PlayerData::treasureBoxPage_RareADDrawCount);
}

void ShopPanel::UpdateTreasureBoxData() {
    const int level = PlayerData::treasureBoxLevel, exp = PlayerData::treasureBoxExp;
    // Progress is measured against the row of the next level: at level 3 with 40 experience, and
    // 100 required by row 4, the text reads 40 / 100. Without such a row the bar is full and the
    // experience stands alone.
    if (const TreasureBoxLevelData* next = RowOfLevel(level + 1)) {
        treasureBoxLevelText->Format("LV.{}", level);
        treasureBoxExpText->Format("{} / {}", exp, next->requiredExp);
        treasureBoxExpFillImage->fillAmount = Fraction(exp, std::max(1, next->requiredExp));
    } else {
        treasureBoxLevelText->SetText("LV.MAX");
        treasureBoxExpText->SetNumber(exp);
        treasureBoxExpFillImage->fillAmount = 1;
    }
}

void ShopPanel::OnTicketChanged(Component*, EventArgs*) {
    UpdateTicketCount();
    // The last ticket spent, or the first one gained, switches a single-draw button between ticket
    // and video.
    UpdateDrawButtonState();
}

void ShopPanel::OnClickNormalTicketSingleDrawButton() {
    // Normal tickets are the first argument, advanced ones the second. If the ticket cannot be
    // taken, the draw is offered for a video.
    if (PlayerData::UseTicket(1, 0)) return NormalTicketDraw(1);
    DrawOnceForVideo(false);
}

void ShopPanel::OnClickAdvancedTicketSingleDrawButton() {
    if (PlayerData::UseTicket(0, 1)) return AdvancedTicketDraw(1);
    DrawOnceForVideo(true);
}

void ShopPanel::OnClickNormalTicketTenDrawButton() {
    // Ten draws have no video fallback, so a shortage only brings up a tip.
    if (PlayerData::UseTicket(kTenDraw, 0)) return NormalTicketDraw(kTenDraw);
    TipPopup::Show(kNoNormalTicket);
}

void ShopPanel::OnClickAdvancedTicketTenDrawButton() {
    if (PlayerData::UseTicket(0, kTenDraw)) return AdvancedTicketDraw(kTenDraw);
    TipPopup::Show(kNoAdvancedTicket);
}

void ShopPanel::DrawOnceForVideo(bool isRare) {
    int& left = isRare ? PlayerData::treasureBoxPage_RareADDrawCount : PlayerData::treasureBoxPage_NormalADDrawCount;
    if (left <= 0) return TipPopup::Show(isRare ? kNoAdvancedTicket : kNoNormalTicket);
    // Capturing left by reference binds to the counter in PlayerData, not to a local, so it
    // remains valid when the video ends after this method has returned.
    const auto reward = [this, isRare, &left] {
        if (isRare) PlayerData::AddTaskProgress(TaskType::看广告, 1); // the normal box's video counts for no task
        OpenBox(1, isRare);
        // Lowered only once the reward is due, and before the button is redrawn and the counters
        // are saved, so that both see the new number.
        --left;
        UpdateDrawButtonState();
        PlayerData::SaveDailyFlags();
    };
    SdkTool::ShowRewardedAd({this, reward});
}

// DrawTreasureBox runs while the lambda's capture is initialised, before Show is entered.
void ShopPanel::OpenBox(int count, bool isRare) {
    // Drawn in the frame that took the price, so that both are saved together; the box only reveals it.
    OpenBoxPanel::Show(isRare, {this, [loot = DrawTreasureBox(count, isRare)] { Reveal(loot); }});
}

std::optional<RewardBundle> ShopPanel::DrawTreasureBox(int count, bool isRare) {
    // Looked up once for the whole batch. Experience is added after the loop, so a ten-draw that
    // raises the level uses the old odds throughout.
    const TreasureBoxData* box = OddsOf(PlayerData::treasureBoxLevel, isRare);
    if (!box) return std::nullopt;

    RewardBundle loot;
    for (int i = 0; i < count; ++i) OpenOnce(*box, loot);
    loot.Grant();
    PlayerData::AddTaskProgress(TaskType::抽取武器箱, count);
    PlayerData::AddTaskProgress(isRare ? TaskType::抽取高级武器箱 : TaskType::抽取普通武器箱, count);
    const BasicGameConfig& economy = GameConfig::Economy();
    AddTreasureBoxExp(count * (isRare ? economy.rareTreasureBoxOpenOneExp : economy.normalTreasureBoxOpenOneExp));
    return loot;
}

// Takes each weight off the roll until it drops below zero. With weights 50, 30, 15 and 5, a roll
// of 82 goes to 32, 2 and -13, which gives 5 fragments.
int ShopPanel::PickFragmentCount(const TreasureBoxData& boxData) {
    const std::pair<int, int> countsAndWeights[] = {
        {1, boxData.weight1}, {3, boxData.weight3}, {5, boxData.weight5}, {10, boxData.weight10}};
    int total = 0;
    // Negative weights count as zero here and in the loop below; the two must agree, or the shares
    // would not add up to the total.
    for (const auto& [count, weight] : countsAndWeights) total += std::max(0, weight);
    if (total <= 0) return 1;

    int roll = Random::Int(0, total);
    for (const auto& [count, weight] : countsAndWeights) {
        roll -= std::max(0, weight);
        if (roll < 0) return count;
    }
    return 1;
}

void ShopPanel::AddTreasureBoxExp(int exp) {
    int level = PlayerData::treasureBoxLevel;
    int total = SaturatingAdd(PlayerData::treasureBoxExp, exp);
    // One gain can pass several levels. From level 1 with 30 experience, a gain of 150 makes 180;
    // if level 2 needs 100 and level 3 needs 200, it stops at level 2 with 80 left. At the top
    // level there is no next row, and experience just gathers.
    for (auto* next = RowOfLevel(level + 1); next && total >= next->requiredExp; next = RowOfLevel(level + 1)) {
        total -= next->requiredExp;
        ++level;
    }
    // Passes differences, not new values. The second is negative when a level used up more than
    // was gained: going from 90 to 10 passes -80.
    PlayerData::AddTreasureBoxLevel_Exp(level - PlayerData::treasureBoxLevel, total - PlayerData::treasureBoxExp);
    UpdateTreasureBoxData();
}

void ShopPanel::OnClickCheckTip() {
    const TreasureBoxLevelData* row = RowOfLevel(PlayerData::treasureBoxLevel);
    if (!row) return;
    chestTip->GetObject().SetActive(true);
    chestTip->ShowTip(row->boxLevel);
    chestTip->UpdateProbabilities(row->normalTreasureBoxData, row->rareTreasureBoxData);
}

void ShopPanel::OnClickCloseTip() { chestTip->GetObject().SetActive(false); }

} // namespace holdout

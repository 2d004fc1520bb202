/*
 * Shows the player's level, experience and stats from the level table, and spends experience on
 * the next level. UpdateView rereads the saved state and the table on each call and keeps no copy
 * of its own. An upgrade changes and saves the player data at once, but the page catches up
 * through the animation: it receives the old and new stat values, and calls UpdateView when it
 * finishes. Opening the page refreshes it the same way and plays the pulse.
 */
#include "meta/equipment/CharacterPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/equipment/Showroom.h"
#include "services/AudioManager.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/TipPopup.h"

namespace holdout {
namespace {

constexpr float kGainRise = 55;

// Compares the position in the table, not the level number. A level that is not in the table has
// index -1 and so does not count as the last.
bool IsLastLevel(CharacterPanel::LevelTable levels, int level) {
    return !levels.empty() && CharacterPanel::GetLevelIndex(levels, level) == std::ssize(levels) - 1;
}

} // namespace

void CharacterPanel::OnCreate() { ButtonScaleAnimator::AttachEventTriggers(animationButtons); }

void CharacterPanel::OnPanelOpened() {
    UpdateView();
    statsObjAnimation();
    RefreshEquippedGunDisplay();
    // The first opening records the layout's positions. On later ones the cache is already full,
    // and the reset puts back gains that were left displaced when the page closed during an
    // upgrade.
    EnsureCacheOriginalPositions();
    ResetUpgradeTransformsToOriginal();
}

void CharacterPanel::OnPanelClosed() { StopAllStatsAnimations(); }

void CharacterPanel::OnClickTips() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    if (tipPanel) tipPanel->SetActive(true);
}

void CharacterPanel::OnClickCloseTips() {
    if (tipPanel) tipPanel->SetActive(false);
}

void CharacterPanel::OnClickUpgrade() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    const LevelTable levels = GameConfig::PlayerLevelDatas();
    const int level = PlayerData::playerLevel;
    if (levels.empty()) return TipPopup::Show("无配置");
    if (IsLastLevel(levels, level)) return TipPopup::Show("已满级");
    const PlayerLevelData* current = FindLevelData(levels, level);
    // Also covers a level that is not in the table. A cost of zero would make the upgrade free,
    // and a negative one would add experience.
    if (!current || current->requiredExp <= 0) return TipPopup::Show("配置异常");
    if (PlayerData::playerExp < current->requiredExp) return TipPopup::Show("经验不足");

    AudioManager::Instance()->PlaySFX(AudioKey::人物升级音效);
    // Surplus experience is kept: 150 with a cost of 120 leaves 30 towards the following level.
    PlayerData::playerExp -= current->requiredExp;
    PlayerData::playerLevel = std::min(level + 1, levels.back().level);
    PlayerData::SavePlayerLevel();
    PlayerData::AddTaskProgress(TaskType::人物升级, 1);
    // The entry in `current` still describes the old level although playerLevel has moved on.
    // Index + 1 stays inside the table because the last level returned earlier.
    PlayUpgradeFlowAnimation(StatValues(current), StatValues(&levels[GetLevelIndex(levels, level) + 1]), kGainRise);
}

// ---- The view

void CharacterPanel::UpdateView() {
    const LevelTable levels = GameConfig::PlayerLevelDatas();
    const int level = PlayerData::playerLevel;
    const PlayerLevelData* current = FindLevelData(levels, level);
    // Null at the last level or when level + 1 has no entry; the loop below then treats each gain
    // as 0.
    const PlayerLevelData* next = IsLastLevel(levels, level) ? nullptr : FindLevelData(levels, level + 1);

    if (characterCurrentLevelText) characterCurrentLevelText->Format("等级{}", level);
    ShowExperience();
    for (int stat = 0; stat < std::ssize(characterStatsValueTexts); ++stat) {
        ShowStat(stat, GetStatValueByIndex(current, stat));
    }
    for (int stat = 0; stat < std::ssize(characterStatsUpgradeValues); ++stat) {
        Text* text = characterStatsUpgradeValues[stat];
        if (!text) continue;
        const int gain = next ? GetStatValueByIndex(next, stat) - GetStatValueByIndex(current, stat) : 0;
        // Hiding the parent removes the arrow along with the text. Health going from 100 to 120
        // shows 20, while an unchanged stat shows nothing.
        text->GetObject().Parent()->SetActive(gain != 0);
        if (gain != 0) text->SetText(FormatDeltaValue(static_cast<CharacterStats>(stat), gain));
    }
}

int CharacterPanel::ExpForNextLevel() {
    const LevelTable levels = GameConfig::PlayerLevelDatas();
    const PlayerLevelData* current = FindLevelData(levels, PlayerData::playerLevel);
    return current && !IsLastLevel(levels, PlayerData::playerLevel) ? std::max(current->requiredExp, 0) : 0;
}

// Without a next level the bar is full, which also avoids dividing by zero.
float CharacterPanel::ExpFraction() {
    const int required = ExpForNextLevel();
    return required > 0 ? Fraction(PlayerData::playerExp, required) : 1;
}

void CharacterPanel::ShowExperience() {
    if (characterCurrentExpFillImage) characterCurrentExpFillImage->fillAmount = ExpFraction();
    if (!characterCurrentExpText) return;
    const int exp = std::max(PlayerData::playerExp, 0);
    // A requirement of 0 counts as false, so the last level shows the bare amount without a
    // target.
    if (const int required = ExpForNextLevel()) {
        characterCurrentExpText->Format("{}/{} Exp", exp, required);
    } else {
        characterCurrentExpText->Format("{} EXP", exp);
    }
}

// The index is not checked against the list; callers must stay below its size.
void CharacterPanel::ShowStat(std::size_t index, int value) {
    Text* text = characterStatsValueTexts[index];
    if (text) text->SetText(FormatCurrentValue(static_cast<CharacterStats>(index), value));
}

void CharacterPanel::RefreshEquippedGunDisplay() { Showroom::ShowEquippedGun(characterWeaponAnimation); }

// ---- The level table

const PlayerLevelData* CharacterPanel::FindLevelData(LevelTable levels, int level) {
    const int index = GetLevelIndex(levels, level);
    return index < 0 ? nullptr : &levels[index];
}

// A linear search, so the table need not be sorted and its levels need not start at 1. With
// duplicates the first entry wins.
int CharacterPanel::GetLevelIndex(LevelTable levels, int level) {
    const auto entry = std::ranges::find(levels, level, &PlayerLevelData::level);
    return entry == levels.end() ? -1 : static_cast<int>(entry - levels.begin());
}

int CharacterPanel::GetStatValueByIndex(const PlayerLevelData* entry, int index) {
    if (!entry) return 0;
    switch (static_cast<CharacterStats>(index)) {
    case CharacterStats::Health: return entry->hp;
    case CharacterStats::CriticalChance: return entry->criticalChance;
    case CharacterStats::CriticalDamage: return entry->criticalDamage;
    case CharacterStats::Luck: return entry->luck;
    case CharacterStats::Damge: return entry->damagePercent;
    case CharacterStats::MoreCoin: return entry->moreCoin;
    }
    return 0;
}

// Has one value per text on the page, so the animation can use the same index for both. A null
// entry gives zeros.
std::vector<int> CharacterPanel::StatValues(const PlayerLevelData* entry) const {
    std::vector<int> values;
    for (int stat = 0; stat < std::ssize(characterStatsValueTexts); ++stat) {
        values.push_back(GetStatValueByIndex(entry, stat));
    }
    return values;
}

// Health 120 reads "120", a critical chance of 15 reads "15%" and a coin bonus of 15 reads "+15%".
std::string CharacterPanel::FormatCurrentValue(CharacterStats stat, int value) {
    if (stat == CharacterStats::Health) return std::to_string(value);
    return fmt::format("{}{}%", stat == CharacterStats::MoreCoin ? "+" : "", value);
}

} // namespace holdout

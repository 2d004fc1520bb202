/*
 * Holds the home screen's choice of level and difficulty and redraws what depends on it. Changes
 * go through Select, which limits the difficulty to an unlocked one and passes both values to
 * PlayerData. The carousel follows sortedLevelConfigs: each level's node sits at a distance given
 * by its index relative to the selected one. An arrow release runs through MoveSelection to
 * Select, then to the texts, chests and progress, and last to a coroutine that slides the nodes
 * and holds off further moves meanwhile.
 */
#include "meta/home/HomePanel.h"

#include "battle/map/Levels.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/home/TemplateParts.h"

#include <algorithm>

namespace holdout {
namespace {

// Easy decides whether a level is open at all; the other difficulties are not looked at.
bool IsOpen(LevelName level) { return PlayerData::IsLevelUnlocked(level, Difficulty::Easy); }

/// All but the tutorial, in order.
std::vector<const LevelConfig*> SortedLevels() {
    std::vector<const LevelConfig*> levels;
    if (const LevelConfigAsset* asset = GameConfig::LevelConfig()) {
        // Starts at 1 because entry 0 is taken to be the tutorial, so the asset must keep it
        // first. The pointers refer into the asset's own list and hold only while that list is
        // neither moved nor resized.
        for (std::size_t i = 1; i < asset->levelConfigs.size(); ++i) levels.push_back(&asset->levelConfigs[i]);
    }
    std::ranges::stable_sort(levels, {}, &LevelConfig::levelName);
    return levels;
}

const LevelConfig* ConfigOf(LevelName level) {
    const LevelConfigAsset* asset = GameConfig::LevelConfig();
    return asset ? asset->GetLevelConfig(level) : nullptr;
}

// A level and difficulty with no record counts as zero rounds.
int RoundsIn(const std::map<std::string, int>& records, const std::string& key) {
    const auto record = records.find(key);
    return record == records.end() ? 0 : record->second;
}

} // namespace

// The flag is set before loading starts, so later calls do nothing.
void HomePanel::EnsureInitialized() {
    if (!std::exchange(_initialized, true)) LoadLevelList();
}

void HomePanel::LoadLevelList() {
    sortedLevelConfigs = SortedLevels();
    // The list is a snapshot: a level that opens afterwards is absent until the list is built
    // again.
    std::erase_if(sortedLevelConfigs, [](const LevelConfig* level) { return !IsOpen(level->levelName); });
    if (!levelListRoot) return;
    for (const LevelConfig* level : sortedLevelConfigs) {
        // Skipping levels that already have a node lets this run again without doubling them. A
        // level without a prefab stays selectable but has no node, which UpdateLevelPositions
        // allows for.
        if (levelList.contains(level->levelName) || !level->levelUIPrefab) continue;
        levelList[level->levelName] = level->levelUIPrefab->Instantiate(levelListRoot).Get<LevelList>();
    }
}

void HomePanel::SyncSelectionWithPlayerData() {
    // This fallback list is not filtered, so it may hold locked levels. That is why
    // GetFirstAvailableLevel tests IsOpen itself.
    if (sortedLevelConfigs.empty()) sortedLevelConfigs = SortedLevels();
    LevelName level = PlayerData::currentLevel;
    // The tutorial is not in the carousel, so it is replaced just like a locked level.
    if (level == LevelName::教程关 || !IsOpen(level)) level = GetFirstAvailableLevel();
    Select(level, PlayerData::currentDifficulty);
}

// With an empty list the selection stays as it is; with no open level the first in the list is
// taken.
LevelName HomePanel::GetFirstAvailableLevel() const {
    if (sortedLevelConfigs.empty()) return currentSelectLevel;
    const auto open = std::ranges::find_if(sortedLevelConfigs, IsOpen, &LevelConfig::levelName);
    return (open == sortedLevelConfigs.end() ? sortedLevelConfigs.front() : *open)->levelName;
}

std::optional<int> HomePanel::SelectedIndex() const {
    const auto selected = std::ranges::find(sortedLevelConfigs, currentSelectLevel, &LevelConfig::levelName);
    if (selected == sortedLevelConfigs.end()) return std::nullopt;
    return static_cast<int>(selected - sortedLevelConfigs.begin());
}

void HomePanel::Select(LevelName level, Difficulty difficulty) {
    currentSelectLevel = level;
    // Clamped against the new level, not the old one: Hard carried over to a level with only Easy
    // unlocked becomes Easy.
    currentDifficulty = ClampDifficultyToUnlocked(difficulty, level);
    PlayerData::SetCurrentLevel(currentSelectLevel);
    PlayerData::SetCurrentDifficulty(currentDifficulty);
}

void HomePanel::OnReleaseNextLevel(const PointerEvent& event) {
    // The release effect plays for a cancelled press too; only the click sound and the move are
    // dropped.
    PlayButtonReleaseEffect(rightButton, true);
    if (event.cancelled) return;
    PlayClick();
    OnClickNextLevel();
}

void HomePanel::OnReleasePreLevel(const PointerEvent& event) {
    PlayButtonReleaseEffect(leftButton, false);
    if (event.cancelled) return;
    PlayClick();
    OnClickPreLevel();
}

// Moves by step places and stops at both ends instead of wrapping. With five levels and index 4
// selected, a step of 1 gives 5, which is past the end, so only a message is logged. Nothing
// happens during a slide or when the selected level is not in the list.
void HomePanel::MoveSelection(int step) {
    const std::optional<int> current = SelectedIndex();
    if (isSwitching || !current) return;
    const int next = *current + step;
    if (next < 0) return Log::Info("已经是第一关了");
    if (next >= std::ssize(sortedLevelConfigs)) return Log::Info("已经是最后一关了");

    // A new level starts at Easy, whatever was chosen on the previous one.
    Select(sortedLevelConfigs[next]->levelName, Difficulty::Easy);
    SetCurrentSelectLevelText(currentSelectLevel);
    PlayLevelTextAnimation();
    ShowChangedSelection();
    Start(SwitchLevelCoroutine());
}

// The flag stays up for switchDuration, the same time the nodes take to slide, so MoveSelection
// ignores arrows until that time has passed.
Routine HomePanel::SwitchLevelCoroutine() {
    isSwitching = true;
    UpdateLevelPositions(true);
    co_await Seconds{switchDuration};
    isSwitching = false;
}

void HomePanel::UpdateLevelPositions(bool withAnimation) {
    if (!levelListRoot || sortedLevelConfigs.empty()) return;
    const std::optional<int> current = SelectedIndex();
    if (!current) return Log::Warning("当前选择的关卡 {0} 不存在于配置中", currentSelectLevel);

    for (int i = 0; i < std::ssize(sortedLevelConfigs); ++i) {
        const LevelName level = sortedLevelConfigs[i]->levelName;
        const auto entry = levelList.find(level);
        if (entry == levelList.end() || !entry->second) continue;
        Object& node = entry->second->GetObject();
        // Stops a slide still under way, which would otherwise pull the node towards its old
        // place.
        Tween::Kill(node);
        if (withAnimation) {
            Tween::AnchoredMove(node, GetLevelPosition(i, *current), switchDuration).With(switchEase);
        } else {
            node.SetAnchoredPosition(GetLevelPosition(i, *current));
        }
        // The look changes at once, while the node may still be sliding.
        entry->second->UpdateState(i == *current, IsOpen(level));
    }
}

// The selected level sits at the origin, the others at levelOffsetY. With index 2 selected, index
// 0 lands at -2 times levelOffsetX and index 3 at +1 times.
Vec2 HomePanel::GetLevelPosition(int levelIndex, int currentIndex) const {
    if (levelIndex == currentIndex) return Vec2(0);
    return {levelOffsetX * static_cast<float>(levelIndex - currentIndex), levelOffsetY};
}

void HomePanel::SetCurrentSelectLevelText(LevelName level) {
    if (!currentSelectLevelText) return;
    const LevelConfig* config = ConfigOf(level);
    // A level without a home name in its config shows its enum name.
    const bool named = config && !config->levelNameInHome.empty();
    currentSelectLevelText->SetText(named ? std::string_view(config->levelNameInHome) : EnumName(level));
}

void HomePanel::OnClickDifficulty() {
    PlayClick();
    const Difficulty next = GetNextUnlockedDifficulty(currentDifficulty, currentSelectLevel);
    // When no other difficulty is unlocked, the search comes back to the current one and the click
    // changes nothing.
    if (next == currentDifficulty) return;
    Select(currentSelectLevel, next);
    ShowChangedSelection();
    PlayDifficultyButtonAndTextAnimation();
}

// Uses the difficulty's value as its position in DifficultyOrder, so the two must agree. The loop
// runs a full circle and tests the starting place last: with three entries and a start of 1 it
// tries 2, 0, then 1. An undefined value starts from 0.
Difficulty HomePanel::GetNextUnlockedDifficulty(Difficulty current, LevelName level) {
    const std::size_t start = IsDefined(current) ? static_cast<std::size_t>(current) : 0;
    for (std::size_t k = 1; k <= DifficultyOrder.size(); ++k) {
        const Difficulty candidate = DifficultyOrder[(start + k) % DifficultyOrder.size()];
        if (PlayerData::IsLevelUnlocked(level, candidate)) return candidate;
    }
    return current;
}

Difficulty HomePanel::GetFirstUnlockedDifficulty(LevelName level) {
    for (const Difficulty difficulty : DifficultyOrder) {
        if (PlayerData::IsLevelUnlocked(level, difficulty)) return difficulty;
    }
    // Easy is also the answer when nothing is unlocked, so the result is not proof of an open
    // level.
    return Difficulty::Easy;
}

Difficulty HomePanel::ClampDifficultyToUnlocked(Difficulty difficulty, LevelName level) {
    return PlayerData::IsLevelUnlocked(level, difficulty) ? difficulty : GetFirstUnlockedDifficulty(level);
}

std::string HomePanel::GetDifficultyDisplayName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy: return "简单";
    case Difficulty::Normal: return "普通";
    case Difficulty::Hard: return "困难";
    }
    return std::to_string(ToInt(difficulty));
}

void HomePanel::ShowChangedSelection() {
    UpdateDifficultyButtonDisplay();
    UpdateRewardClaimUI();
    PlayDifficultyRewardIconsAnimation();
    PlayLevelProgressAnimation();
}

void HomePanel::UpdateDifficultyButtonDisplay() {
    if (difficultyButton.empty()) return;
    Object* shown = PartAt(difficultyButton, ToInt(currentDifficulty));
    for (Object* marker : difficultyButton) {
        // A single comparison turns the old marker off and the new one on; a null shown hides
        // every marker.
        if (marker) marker->SetActive(marker == shown);
    }
    PlayDifficultyButtonAnimation(shown);

    if (currentDifficultyText) currentDifficultyText->SetText(GetDifficultyDisplayName(currentDifficulty));
    if (currentSelectDifficultyCostText) currentSelectDifficultyCostText->SetNumber(EnergyCost());
    // The difficulty switch needs Easy cleared, while sweeping needs the difficulty now selected.
    SetShown(currentDifficultyButton, IsCleared(Difficulty::Easy));
    SetShown(sweepButton, IsCleared(currentDifficulty));
    UpdateLevelProgress();
}

// Prefers the recorded total and counts the rounds in the level's prefab only when the record is
// missing or below 1.
void HomePanel::UpdateLevelProgress() {
    if (!levelProgressText || !levelProgressFill) return;
    const std::string key = PlayerData::GetLevelRoundKey(currentSelectLevel, currentDifficulty);
    int total = RoundsIn(PlayerData::levelTotalRounds, key);
    if (total < 1) {
        const LevelConfig* config = ConfigOf(currentSelectLevel);
        total = config ? LevelRoundCount(config->prefab) : 0;
    }
    if (total < 1) Log::Error("未找到关卡{0}的总回合数配置", currentSelectLevel);

    // Without a total the best round is forced to 0, so the text reads "0 / 0" and not a count out
    // of nothing. A best of 3 in 12 rounds reads "3 / 12".
    const int highest = total > 0 ? RoundsIn(PlayerData::levelHighestRound, key) : 0;
    levelProgressText->Format("{0} / {1}", highest, total);
    levelProgressFill->fillAmount = Fraction(highest, total);
}

} // namespace holdout

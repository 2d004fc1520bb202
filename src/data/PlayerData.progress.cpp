/*
 * Keeps the player's level records, tutorial flags and zombie album in memory and mirrors them to
 * the profile store. The load methods fill the static fields, and the setters load the profile
 * first, change a field and then write it out. UpdateHighestRound turns rounds played into
 * progress marks, and IsLevelUnlocked reads the full mark back to decide which level and
 * difficulty is open. The album is held twice, as a list for saving and a dictionary for lookup,
 * and both copies have to change together.
 */
#include "data/PlayerData.h"

#include "data/GameConfig.h"
#include "data/ProfileStore.h"

namespace holdout {

using namespace profile;

namespace {

/// A progress mark is reached at 1 / divisor of the rounds, rounded up.
struct ProgressMark {
    PassLevelType type;
    std::int64_t divisor;
};
// For 25 rounds the marks fall at round 3 (3 * 10 >= 25), round 13 (13 * 2 >= 25) and round 25.
// The 64-bit divisor also widens the product, so a huge round number cannot overflow it.
constexpr ProgressMark kProgressMarks[] = {
    {PassLevelType::进度10, 10}, {PassLevelType::进度50, 2}, {PassLevelType::进度100, 1}};

bool IsCleared(LevelName level, Difficulty difficulty) {
    return PlayerData::IsLevelCompleted(level, difficulty, PassLevelType::进度100);
}

} // namespace

void PlayerData::LoadCurrentLevel() {
    currentLevel = ReadEnum(DataKeys::CurrentLevel, LevelName::第一关);
    const LevelConfigAsset* levels = GameConfig::LevelConfig();
    // ReadEnum accepts any defined member, but a level can be defined and still have no row in the
    // table. Without the table nothing can be checked, so the stored level stays.
    if (levels && !levels->GetLevelConfig(currentLevel)) currentLevel = LevelName::第一关;
    currentDifficulty = ReadEnum(DataKeys::CurrentDifficulty, Difficulty::Easy);
}

void PlayerData::LoadLevelRecords() {
    ReadJson(DataKeys::LevelProgress, levelProgress);
    ReadJson(DataKeys::LevelHighestRound, levelHighestRound);
    ReadJson(DataKeys::LevelTotalRounds, levelTotalRounds);
    ReadJson(DataKeys::LevelRewardClaimed, levelRewardClaimed);
}

void PlayerData::SaveCurrentLevel() { Write(DataKeys::CurrentLevel, currentLevel); }
void PlayerData::SaveCurrentDifficulty() { Write(DataKeys::CurrentDifficulty, currentDifficulty); }
void PlayerData::SaveLevelProgress() { Write(DataKeys::LevelProgress, levelProgress); }
void PlayerData::SaveLevelHighestRound() { Write(DataKeys::LevelHighestRound, levelHighestRound); }
void PlayerData::SaveLevelTotalRounds() { Write(DataKeys::LevelTotalRounds, levelTotalRounds); }
void PlayerData::SaveLevelRewardClaimed() { Write(DataKeys::LevelRewardClaimed, levelRewardClaimed); }

void PlayerData::SetCurrentLevel(LevelName level) {
    EnsureLoaded();
    currentLevel = level;
    SaveCurrentLevel();
}

void PlayerData::SetCurrentDifficulty(Difficulty difficulty) {
    EnsureLoaded();
    currentDifficulty = difficulty;
    SaveCurrentDifficulty();
}

// Level 3 at difficulty 1 gives "3_1". The text is saved inside the round maps, so a change of
// format or enum numbers would orphan existing records.
std::string PlayerData::GetLevelRoundKey(LevelName level, Difficulty difficulty) {
    return fmt::format("{0}_{1}", ToInt(level), ToInt(difficulty));
}

std::string PlayerData::GetLevelProgressKey(LevelName level, Difficulty difficulty, PassLevelType passType) {
    return fmt::format("{0}_{1}_{2}", ToInt(level), ToInt(difficulty), ToInt(passType));
}

void PlayerData::UpdateHighestRound(LevelName levelName, Difficulty difficulty, int currentRound, int totalRound) {
    // With a total of 0 the test below would hold for every mark and complete the level at once.
    if (totalRound <= 0) return;
    EnsureLoaded();
    const std::string key = GetLevelRoundKey(levelName, difficulty);
    levelTotalRounds[key] = totalRound;
    SaveLevelTotalRounds();
    if (ValueOf(levelHighestRound, key) < currentRound) {
        levelHighestRound[key] = currentRound;
        SaveLevelHighestRound();
    }
    // The marks go by the best round on record, so a poor run still counts the earlier best
    // against the total just passed in. Marks already set are simply set again.
    const int best = ValueOf(levelHighestRound, key);
    for (const auto [type, divisor] : kProgressMarks) {
        if (best * divisor >= totalRound) MarkLevelAsCompleted(levelName, difficulty, type);
    }
}

void PlayerData::MarkLevelAsCompleted(LevelName level, Difficulty difficulty, PassLevelType passType) {
    EnsureLoaded();
    levelProgress[GetLevelProgressKey(level, difficulty, passType)] = true;
    SaveLevelProgress();
}

bool PlayerData::IsLevelCompleted(LevelName level, Difficulty difficulty, PassLevelType passType) {
    return ValueOf(levelProgress, GetLevelProgressKey(level, difficulty, passType));
}

// Claims use the same three-part key as progress but live in their own map. Whether the mark was
// reached is not checked here.
void PlayerData::MarkLevelRewardClaimed(LevelName level, Difficulty difficulty, PassLevelType passType) {
    EnsureLoaded();
    levelRewardClaimed[GetLevelProgressKey(level, difficulty, passType)] = true;
    SaveLevelRewardClaimed();
}

bool PlayerData::IsLevelRewardClaimed(LevelName level, Difficulty difficulty, PassLevelType passType) {
    return ValueOf(levelRewardClaimed, GetLevelProgressKey(level, difficulty, passType));
}

// Clearing means the full mark. Easy opens level by level, while Normal and Hard open from the
// next lower difficulty of the same level: level 3 on Hard needs level 3 cleared on Normal.
bool PlayerData::IsLevelUnlocked(LevelName level, Difficulty difficulty) {
    if (IsCleared(level, difficulty)) return true;
    switch (difficulty) {
    case Difficulty::Easy:
        // The first level is tested before the subtraction, as it has no predecessor. The step of
        // 1 relies on levels being numbered in playing order.
        return level == LevelName::第一关 || IsCleared(LevelName{ToInt(level) - 1}, Difficulty::Easy);
    case Difficulty::Normal: return IsCleared(level, Difficulty::Easy);
    case Difficulty::Hard: return IsCleared(level, Difficulty::Normal);
    }
    return false;
}

bool PlayerData::IsTutorial1Completed() { return ReadFlag(DataKeys::Tutorial1Completed); }
bool PlayerData::IsTutorial2Completed() { return ReadFlag(DataKeys::Tutorial2Completed); }
void PlayerData::SetTutorial1Completed(bool completed) { Write(DataKeys::Tutorial1Completed, completed); }
void PlayerData::SetTutorial2Completed(bool completed) { Write(DataKeys::Tutorial2Completed, completed); }

void PlayerData::LoadAlbumData() {
    ReadJson(DataKeys::AlbumData, albumDataList);
    // Seeds a new album with one entry per zombie, only 普通僵尸 unlocked. A stored list is taken as
    // it is, and a zombie absent from it reads as locked.
    if (albumDataList.empty()) {
        for (const ZombieName zombie : EnumValues<ZombieName>()) {
            albumDataList.push_back({zombie, zombie == ZombieName::普通僵尸});
        }
        SaveAlbumData();
    }
    albumDataDic.clear();
    for (const AlbumData& entry : albumDataList) albumDataDic[entry.zombieName] = entry.isUnlocked;
}

void PlayerData::SaveAlbumData() {
    EnsureLoaded();
    // An empty list is never written, so it cannot replace a stored album.
    if (albumDataList.empty()) {
        Log::Error("未加载到图鉴数据");
        return;
    }
    Write(DataKeys::AlbumData, albumDataList);
}

bool PlayerData::IsZombieUnlock(ZombieName zombie) { return ValueOf(albumDataDic, zombie); }

// Changes memory only; the caller has to follow with SaveAlbumData, as AutoCheckZombieList does
// once for its whole batch.
void PlayerData::SetZombieIsUnlocked(ZombieName zombie, bool isUnlocked) {
    EnsureLoaded();
    albumDataDic[zombie] = isUnlocked;
    const auto entry = std::ranges::find(albumDataList, zombie, &AlbumData::zombieName);
    if (entry != albumDataList.end()) entry->isUnlocked = isUnlocked;
}

void PlayerData::AutoCheckZombieList(std::span<const ZombieName> zombieNames) {
    bool changed = false;
    for (const ZombieName zombie : zombieNames) {
        // Skipping known zombies, repeats in the span included, avoids a save when nothing is new.
        if (IsZombieUnlock(zombie)) continue;
        SetZombieIsUnlocked(zombie, true);
        changed = true;
    }
    if (changed) SaveAlbumData();
}

} // namespace holdout

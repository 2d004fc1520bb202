#include "playtest/driver/Profiles.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/Scenes.h"
#include "playtest/driver/Hands.h"
#include "ui/SceneLoadingPanel.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

/// By then the boot screen has started the clock and loaded the profile.
constexpr double kServicesStartedSeconds = 1.5;

void ClearLevels(int count, Difficulty difficulty) {
    constexpr int kRounds = 8;
    for (int level = 1; level <= count; ++level) {
        PlayerData::UpdateHighestRound(static_cast<LevelName>(level), difficulty, kRounds, kRounds);
    }
}

/// Every `step`th gun and tower gets that many levels; all get fragments.
void GrantEquipment(int step, int levels, int fragments) {
    for (int n = 0; const GunName gun : EnumValues<GunName>()) {
        PlayerData::AddGunProgress(gun, fragments + n * 7 % 13, n % step == 0 ? levels : 0);
        ++n;
    }
    for (int n = 0; const TowerName tower : EnumValues<TowerName>()) {
        if (tower != TowerName::None)
            PlayerData::AddTowerProgress(tower, fragments + n * 5 % 11, n % step == 1 % step ? levels / 2 : 0);
        ++n;
    }
}

void MakeMidGame() {
    ClearLevels(12, Difficulty::Easy);
    ClearLevels(4, Difficulty::Normal);
    GrantEquipment(2, 5, 3);
    PlayerData::AddCoin_Diamond_Energy(12480, 860, -3);
    PlayerData::AddTicket(14, 3);
    PlayerData::AddPlayerLevel_PlayerExp(7, 3000);
    PlayerData::AddTreasureBoxLevel_Exp(2, 20);
    PlayerData::AutoCheckZombieList(std::span(EnumValues<ZombieName>()).first(5));
    PlayerData::AddTaskProgress(TaskType::击杀怪物, 400);
    PlayerData::SetCurrentLevel(LevelName::第三关);
}

void MakeRich() {
    for (const Difficulty difficulty : EnumValues<Difficulty>()) ClearLevels(50, difficulty);
    GrantEquipment(1, 18, 5000);
    PlayerData::AddCoin_Diamond_Energy(98'765'432, 1'234'567, 900);
    PlayerData::AddTicket(999, 999);
    PlayerData::AddPlayerLevel_PlayerExp(static_cast<int>(GameConfig::PlayerLevelDatas().size()) - 4, 9'000'000);
    PlayerData::AutoCheckZombieList(EnumValues<ZombieName>());
    for (const TaskType type : EnumValues<TaskType>()) PlayerData::AddTaskProgress(type, 100'000);
}

} // namespace

void LaunchAt(Stage stage, const Options& options) {
    Launch(options);
    Wait(kServicesStartedSeconds);
    if (stage != Stage::Empty) {
        PlayerData::SetTutorial1Completed(true);
        PlayerData::SetTutorial2Completed(true);
    }
    if (stage == Stage::MidGame) MakeMidGame();
    if (stage == Stage::Rich) MakeRich();
    WaitForBoot();
}

void StartBattle(LevelName level, Difficulty difficulty) {
    PlayerData::SetCurrentLevel(level);
    PlayerData::SetCurrentDifficulty(difficulty);
    const auto enter = [] {
        UIManager::startUpScreens->openPlayUI();
        Scenes::Load("Game");
    };
    SceneLoadingPanel::Show(enter, true);
    WaitForScene();
}

} // namespace holdout::playtest

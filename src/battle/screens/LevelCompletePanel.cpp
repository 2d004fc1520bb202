/*
 * Runs the victory sequence: the level's reward is requested first, then the loot is listed and
 * paid, and last the level is marked as completed.
 */
#include "battle/screens/LevelCompletePanel.h"

#include "battle/control/GameManager.h"
#include "data/PlayerData.h"
#include "framework/EventManager.h"

namespace holdout {

void LevelCompletePanel::OnPanelOpened() {
    if (PlayerData::currentLevel == LevelName::教程关) PlayerData::SetTutorial1Completed(true);
    Announce(AudioKey::成功音效);

    // Comes before the loot is listed, so that whatever it adds to the battle's tally is shown and
    // paid with the rest.
    if (GameManager* battle = GameManager::I()) battle->GetLevelcompleteReward();
    ListAndGrantLoot();
    RecordLevelCompletion();
}

void LevelCompletePanel::RecordLevelCompletion() {
    for (PassLevelType mark : EnumValues<PassLevelType>()) {
        PlayerData::MarkLevelAsCompleted(PlayerData::currentLevel, PlayerData::currentDifficulty, mark);
    }
    EventManager::TriggerEvent(GameEvents::OnHomeRewardStatusChanged);
}

} // namespace holdout

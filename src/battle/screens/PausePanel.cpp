/*
 * Shows the sound settings and the bonuses taken so far, then resumes the battle or leaves it for
 * home. The music's low-pass filter is switched on at opening and off in OnPanelClosed, not in the
 * button handlers, so it does not depend on which button was used.
 */
#include "battle/screens/PausePanel.h"

#include "battle/control/GameManager.h"
#include "battle/control/MapManager.h"
#include "battle/screens/BattleFlow.h"
#include "battle/screens/OneOutOfThreeItem.h"
#include "data/PlayerData.h"
#include "services/AudioManager.h"

namespace holdout {

void PausePanel::OnPanelOpened() {
    InitializeSettings();
    ShowTakenBonuses();
    AudioManager::Instance()->SetMusicLowPass(true);
}

void PausePanel::OnPanelClosed() { AudioManager::Instance()->SetMusicLowPass(false); }

void PausePanel::ShowTakenBonuses() {
    if (!oneOutThreeBGRoot || !oneOutOfThreePrefab) return;
    // Emptied before the cards are made, so a second pause does not show them twice, and a missing
    // battle leaves no old cards behind.
    oneOutThreeBGRoot->DestroyChildrenNow();
    if (!GameManager::Exists()) return;
    for (const CharacterBonusData* bonus : GameManager::I()->acquiredOneOutOfThreeBonuses) {
        auto& card = *oneOutOfThreePrefab->Instantiate(oneOutThreeBGRoot).Get<OneOutOfThreeItem>();
        card.Init(bonus);
        card.DisableInteraction();
        // Has to match the cell size in the layout, which is kSize times the same kCardScale.
        card.GetObject().SetLocalScale(kCardScale);
    }
}

void PausePanel::OnClickResume() {
    BattleFlow::Close<PausePanel>();
    BattleFlow::Resume();
}

void PausePanel::OnClickExit() {
    if (!IsLive()) return;
    if (const MapManager* map = MapManager::I()) {
        // Saved before leaving, while the map can still tell which round was reached.
        PlayerData::UpdateHighestRound(PlayerData::currentLevel, PlayerData::currentDifficulty, map->CurrentRound(),
                                       map->GetTotalRoundCount());
    }
    BattleFlow::LeaveForHome();
}

} // namespace holdout

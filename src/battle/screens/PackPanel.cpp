/*
 * Grows the bag's window on unscaled time, so that it moves while the battle stands still, lists
 * the loot afresh at each opening, and resumes the battle when closed.
 */
#include "battle/screens/PackPanel.h"

#include "battle/screens/BattleFlow.h"

namespace holdout {
namespace {

constexpr float kGrowSeconds = 0.5f;

} // namespace

void PackPanel::OnPanelOpened() {
    Tween::Kill(*body);
    body->SetLocalScale(0);
    Tween::Scale(*body, 1, kGrowSeconds).With(Ease::OutBack).Unscaled();
    Init();
}

void PackPanel::OnClickClose() {
    BattleFlow::Close<PackPanel>();
    BattleFlow::Resume();
}

} // namespace holdout

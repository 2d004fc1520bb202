// How the battle's panels give way to each other. A death, a round's end and a tap can fall in one frame, so more than
// one of the panels that stop the battle can be open at once.
#pragma once

#include "ui/UIManager.h"

namespace holdout::BattleFlow {

template <class Panel>
bool IsOpen() {
    const Panel* panel = UIManager::Instance()->GetPanel<Panel>();
    return panel && panel->IsLive();
}

/// Closes those that are open, first named first.
template <class... Panels>
void Close() {
    ((IsOpen<Panels>() ? UIManager::Instance()->ClosePanel<Panels>() : void()), ...);
}

/// The bonus choice, the bag, the pause screen or a result screen is open.
bool IsHeld();
/// Lets time run again, unless a panel still holds it.
void Resume();
/// Closes the bonus choice, the bag and the pause screen.
void CloseInterruptions();
/// Behind the overlay, closes every panel of the battle, takes them off the stack, and goes to the home scene.
void LeaveForHome();

} // namespace holdout::BattleFlow

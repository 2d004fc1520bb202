/*
 * Looks each target up afresh on every call and turns it into a rectangle, so no position is kept
 * between calls. Interface elements go through `Get` and `RectOf`, while things in the battle
 * world go through the main camera's `ToScreen`. A missing panel, camera, character or map ends in
 * a default `Rect`, so a caller can ask before the scene is ready.
 */
#include "meta/tutorial/TutorialTargets.h"

#include "battle/control/MapManager.h"
#include "battle/map/TowerCell.h"
#include "battle/screens/GamePanel.h"
#include "battle/screens/OneOutOfThreePanel.h"
#include "battle/units/PlayerController.h"
#include "data/PlayerData.h"
#include "engine/render/Camera.h"
#include "meta/equipment/GunPanel.h"
#include "meta/home/NavigationPanel.h"
#include "ui/UIManager.h"

namespace holdout::TutorialTargets {
namespace {

constexpr Vec2 kSurvivorRoom{2, 2.6f}; ///< world units

template <class Panel>
const Panel* Get() {
    return UIManager::Instance()->GetPanel<Panel>();
}

// Null and inactive objects both give the empty `Rect`, so callers may pass a panel's pointer on
// without testing it.
Rect RectOf(const Object* object) { return object && object->ActiveInHierarchy() ? object->WorldRect() : Rect(); }

} // namespace

Rect Stick() {
    const auto* hud = Get<GamePanel>();
    return hud && hud->moveJoystick ? RectOf(hud->moveJoystick->ring) : Rect();
}

Rect Survivor() {
    const Camera* camera = Camera::Main();
    if (!camera || !PlayerController::Exists()) return {};
    return camera->ToScreen().Bounds(Rect::Around(PlayerController::I()->GetObject().Position(), kSurvivorRoom));
}

Rect BuildCell() {
    const Camera* camera = Camera::Main();
    if (!camera || !MapManager::Exists()) return {};
    const Object* nearest = nullptr;
    const auto distance = [&](const Object& cell) { return Distance(cell.Position(), camera->View().Center()); };
    for (const TowerCell* cell : MapManager::I()->TowerCells()) {
        if (!cell || !cell->IsLive() || !cell->CanBuild()) continue;
        // The first candidate is taken without a comparison, since there is no `nearest` to
        // measure yet. The strict test keeps the earlier cell on a tie: distances 5, 3, 3 choose
        // the second.
        if (!nearest || distance(cell->GetObject()) < distance(*nearest)) nearest = &cell->GetObject();
    }
    // A cell's scale is the size of what it covers.
    return nearest ? camera->ToScreen().Bounds(Rect::Around(nearest->Position(), nearest->WorldScale())) : Rect();
}

Rect NextRoundButton() {
    const auto* hud = Get<GamePanel>();
    return hud && hud->btnNextRound ? RectOf(&hud->btnNextRound->GetObject()) : Rect();
}

Rect BonusCards() {
    const auto* offer = Get<OneOutOfThreePanel>();
    return offer ? RectOf(offer->_itemContainer) : Rect();
}

Rect GunTab() {
    const auto* bar = Get<NavigationPanel>();
    return bar ? RectOf(bar->GetGunIconPosition()) : Rect();
}

Rect GunCard() {
    const auto* screen = Get<GunPanel>();
    const GunItem* card = screen ? screen->FindGunItem(PlayerData::kStartPackGun) : nullptr;
    // While the card is being dragged the target counts as absent, just as when the screen or the
    // card is not found.
    return card && !card->IsDragging() ? RectOf(&card->GetObject()) : Rect();
}

Rect Character() {
    const auto* screen = Get<GunPanel>();
    return screen ? RectOf(screen->character) : Rect();
}

} // namespace holdout::TutorialTargets

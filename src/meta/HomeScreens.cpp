/*
 * Fills the panel manager's start-up table with callbacks for the home screens and the tutorial.
 * Installing opens nothing; each callback looks up the manager when it is called.
 */
#include "meta/HomeScreens.h"

#include "meta/home/BGPanel.h"
#include "meta/home/HeaderPanel.h"
#include "meta/home/HomePanel.h"
#include "meta/home/NavigationPanel.h"
#include "meta/tutorial/TurorialPanel.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

void OpenHome() {
    UIManager& ui = *UIManager::Instance();
    ui.OpenPanel<BGPanel>(false, CanvasLayer::Background);
    ui.OpenPanel<HeaderPanel>(false, CanvasLayer::Navigation);
    // OpenPanel can return null, so the home click goes only to a bar that exists.
    if (auto* bar = ui.OpenPanel<NavigationPanel>(false, CanvasLayer::Navigation)) bar->OnClickHome();
}

/// Does nothing while the panel has not been created.
template <class Panel>
Action OnPanel(void (Panel::*operation)()) {
    // Only the member pointer is captured. The panel is looked up at each call, so it may be
    // created after installation.
    return [operation] {
        if (Panel* panel = UIManager::Instance()->GetPanel<Panel>()) (panel->*operation)();
    };
}

} // namespace

void InstallHomeScreens() {
    UIManager::startUpScreens = StartUpScreens{
        .openHome = &OpenHome,
        .openTutorial = [] { UIManager::Instance()->OpenPanel<TurorialPanel>(false); },
        .startStep6 = OnPanel(&TurorialPanel::StartStep6),
        .startTutorial = OnPanel(&TurorialPanel::StartTutorial),
        .openPlayUI = OnPanel(&HomePanel::OpenPlayUI),
    };
}

} // namespace holdout

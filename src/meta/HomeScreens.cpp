#include "meta/HomeScreens.h"

#include "meta/home/BGPanel.h"
#include "meta/home/HeaderPanel.h"
#include "meta/home/HomePanel.h"
#include "meta/home/NavigationPanel.h"
#include "ui/UIPanelAssets.h"

// Interim, until the tutorial links.
extern "C" [[gnu::weak]] void _ZN7holdout13TurorialPanel10StartStep6Ev(holdout::PanelBase*);
extern "C" [[gnu::weak]] void _ZN7holdout13TurorialPanel13StartTutorialEv(holdout::PanelBase*);

namespace holdout {
namespace {

void OnTutorial(void (*step)(PanelBase*)) {
    for (const auto& [type, panel] : UIManager::Instance()->OpenPanels()) {
        if (step && panel->GetObject().Name() == "TurorialPanel") step(panel);
    }
}

void OpenHome() {
    UIManager& ui = *UIManager::Instance();
    ui.OpenPanel<BGPanel>(false, CanvasLayer::Background);
    ui.OpenPanel<HeaderPanel>(false, CanvasLayer::Navigation);
    if (auto* bar = ui.OpenPanel<NavigationPanel>(false, CanvasLayer::Navigation)) bar->OnClickHome();
}

/// Does nothing while the panel has not been created.
template <class Panel>
Action OnPanel(void (Panel::*operation)()) {
    return [operation] {
        if (Panel* panel = UIManager::Instance()->GetPanel<Panel>()) (panel->*operation)();
    };
}

} // namespace

void InstallHomeScreens() {
    UIManager::startUpScreens = StartUpScreens{
        .openHome = &OpenHome,
        .openTutorial = [] { OpenIfRegistered("TurorialPanel", false); },
        .startStep6 = [] { OnTutorial(_ZN7holdout13TurorialPanel10StartStep6Ev); },
        .startTutorial = [] { OnTutorial(_ZN7holdout13TurorialPanel13StartTutorialEv); },
        .openPlayUI = OnPanel(&HomePanel::OpenPlayUI),
    };
}

} // namespace holdout

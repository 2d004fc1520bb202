/*
 * Checks how panels are layered, stacked, closed and destroyed, which screens open at the start,
 * and how long the loading overlay stays. Small panels that count their own callbacks stand in for
 * real ones, and the Home scene does nothing but create the UIManager. The start-up screens are
 * replaced by notes in a list, so their order can be compared as text.
 */
#include "ui/UIManager.h"

#include <gmock/gmock.h>

#include "data/PlayerData.h"
#include "engine/gui/Canvas.h"
#include "engine/scene/Scenes.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "ui/SceneLoadingPanel.h"
#include "ui/UIPanelAssets.h"
#include "ui/UiTemplates.h"

namespace holdout {
namespace {

using namespace engine::test;
using testing::ElementsAre;
using testing::StartsWith;

// The number only makes each probe a type of its own, as panels are registered and looked up by
// type.
template <int N>
struct Probe final : PanelBase {
    int opened = 0, closed = 0, destroyed = 0;

    void OnPanelOpened() override { ++opened; }
    void OnPanelClosed() override { ++closed; }
    void OnPanelDestroyed() override { ++destroyed; }
};
using A = Probe<0>;
using B = Probe<1>;
using Bar = Probe<2>;

class Panels : public testing::Test {
protected:
    Panels() {
        RegisterUiTemplates();
        RegisterPanel<A>(CanvasLayer::Normal, [](Object&, A&) {});
        RegisterPanel<B>(CanvasLayer::Normal, [](Object&, B&) {});
        RegisterPanel<Bar>(CanvasLayer::Navigation, [](Object&, Bar&) {});
        Scenes::Register("Home", [] { Object::Create("UIManager").Add<UIManager>(); });
        Scenes::Register("Game", [] {});
    }

    static UIManager& Ui() { return *UIManager::Instance(); }
    // The order of the children is the order of drawing, so the last one lies on top.
    static std::vector<PanelBase*> Shown() {
        std::vector<PanelBase*> panels;
        for (Object* child : Ui().GetObject().Children()) {
            if (child->ActiveSelf()) panels.push_back(child->Get<PanelBase>());
        }
        return panels;
    }
    static bool OverlayShown() { return Ui().GetPanel<SceneLoadingPanel>()->IsLive(); }

    void StartUp() {
        const auto note = [this](const char* step) { return Action([this, step] { steps.emplace_back(step); }); };
        // The steps have fixed places in this list, which need not be the order in which they run:
        // "play" stands last but comes before "start" on a first run.
        UIManager::startUpScreens = {note("home"), note("tutorial"), note("step 6"), note("start"), note("play")};
        Scenes::Load("Home");
        RunFrames(2);
    }

    std::vector<std::string> steps;
};

TEST_F(Panels, AreDrawnByLayerAndThenByLatestOpening) {
    Bar* bar = Ui().OpenPanel<Bar>(false);
    A* a = Ui().OpenPanel<A>(true);
    B* b = Ui().OpenPanel<B>(true);
    EXPECT_THAT(Shown(), ElementsAre(a, b, bar));

    EXPECT_EQ(Ui().OpenPanel<A>(false), a);
    EXPECT_EQ(a->opened, 2);
    EXPECT_THAT(Shown(), ElementsAre(b, a, bar));
    Ui().BringToFront(b);
    EXPECT_THAT(Shown(), ElementsAre(a, b, bar));

    // A layer given once is kept: after closing, the bar opens without one and still lies behind
    // the others.
    Ui().OpenPanel<Bar>(false, CanvasLayer::Background);
    Ui().ClosePanel<Bar>();
    Ui().OpenPanel<Bar>(false);
    EXPECT_THAT(Shown(), ElementsAre(bar, a, b));
}

TEST_F(Panels, StackKeepsAPanelThatWasClosedBelowItsTop) {
    A* a = Ui().OpenPanel<A>(true);
    B* b = Ui().OpenPanel<B>(true);
    Ui().OpenPanel<B>(true);
    Ui().ClosePanel<A>();
    // Closing A below the top leaves its entry in place, and B is there twice because it was
    // opened twice.
    EXPECT_THAT(Ui().ActivePanelStack(), ElementsAre(a, b, b));

    Ui().ClosePanel<B>();
    // Closing B by type has left a and b. The first call closes b again, the second a, and the
    // third finds nothing to close, which makes two each.
    for (int i = 0; i < 3; ++i) Ui().ClosePanel();
    EXPECT_EQ(a->closed, 2);
    EXPECT_EQ(b->closed, 2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Panels, DestroyedPanelLeavesTheStackAndIsMadeAnew) {
    const Ref<A> a = Ui().OpenPanel<A>(true);
    B* b = Ui().OpenPanel<B>(true);
    Ui().DestroyPanel<A>();
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_THAT(Ui().ActivePanelStack(), ElementsAre(b));
    // The object lives on until the frame ends, so its counter can still be read above; after that
    // the Ref is empty.
    RunFrames();
    EXPECT_FALSE(a);
    EXPECT_EQ(Ui().OpenPanel<A>(false)->opened, 1);
}

TEST_F(Panels, MissingTemplateIsAnErrorLine) {
    const LogCapture log;
    // This probe was not registered. The two calls together may log only one line.
    EXPECT_EQ(Ui().OpenPanel<Probe<9>>(true), nullptr);
    EXPECT_EQ(Ui().GetPanel<Probe<9>>(), nullptr);
    EXPECT_TRUE(Ui().ActivePanelStack().empty());
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("[UIManager] 未找到Panel预制体: ")));
}

TEST_F(Panels, FirstRunGoesStraightIntoTheTutorialBattle) {
    StartUp();
    EXPECT_THAT(steps, ElementsAre("home", "tutorial", "play", "start"));
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    // The overlay must outlast the change of scene and go between 0.7 and 0.85 seconds later.
    RunSeconds(0.7);
    EXPECT_TRUE(OverlayShown());
    RunSeconds(0.15);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(Panels, SecondTutorialOpensAtHomeAndStartUpRunsOnce) {
    PlayerData::SetTutorial1Completed(true);
    StartUp();
    // Loading Home again must add no steps. The last "home" comes from OpenHomePanel(), without a
    // tutorial now that both are completed.
    Scenes::Load("Home");
    RunFrames(2);
    PlayerData::SetTutorial2Completed(true);
    Ui().OpenHomePanel();
    EXPECT_THAT(steps, ElementsAre("home", "tutorial", "step 6", "home"));
}

TEST_F(Panels, OverlayWaitsForTheSceneEvenAfterFailedWorkOrAnEarlierOpening) {
    SceneLoadingPanel::Show({}, false);
    RunSeconds(0.4);

    const LogCapture log;
    // Begins while the earlier overlay is still at work and fails in its own task. Neither may end
    // the wait for the scene, so two seconds later the overlay still catches taps.
    SceneLoadingPanel::Show([] { throw std::runtime_error("failed"); }, true);
    RunSeconds(2);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_NE(Canvas::Raycast({375, 667}), nullptr);

    Scenes::Load("Game");
    RunSeconds(0.9);
    EXPECT_FALSE(OverlayShown());
}

} // namespace
} // namespace holdout

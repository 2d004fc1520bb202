/*
 * Exercises three singleton bases: one that lives as long as its scene, and two that are created
 * on first request. Frames are run after a duplicate is added or a scene is loaded, and the
 * references are read after that.
 */
#include "framework/Singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "support/Frames.h"

namespace holdout {
namespace {

struct Referee : SingletonMono<Referee> {};
struct Jukebox : Welk::Singleton<Jukebox> {};
struct Usher : Welk::Singleton<Usher> {
    Usher() { ++made; }
    void OnCreate() override {
        // The request comes while the first instance is still being made and must not start a
        // second one, which would raise made to 2.
        Instance(); // before it is registered
        Singleton::OnCreate();
    }
    static inline int made = 0;
};
struct Ledger : Qovi::Runtime::Game::Singleton<Ledger> {
    void Init() override { ++inits; }
    int inits = 0;
};

void ChangeScene() {
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    test::RunFrames();
}

TEST(Singleton, ASceneManagerOutlastsItsDuplicateButNotItsScene) {
    const Referee& first = Object::Create("First").Add<Referee>();
    // A Ref tests false once its target is destroyed, so it can be checked after the duplicate is
    // gone.
    const Ref<Object> duplicate = Object::Create("Second").Add<Referee>().GetObject();
    test::RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Referee::I().Get(), &first);
    ChangeScene();
    EXPECT_FALSE(Referee::Exists());
}

TEST(Singleton, AProcessManagerIsMadeOnceAndSurvivesScenes) {
    const Ref<Jukebox> first = Jukebox::Instance();
    EXPECT_EQ(first->GetObject().Name(), "Jukebox (单例)");
    ChangeScene();
    const Ref<Jukebox> duplicate = Object::Create("Second").Add<Jukebox>();
    test::RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Jukebox::Instance().Get(), first.Get());

    Ledger::I();
    // The second I() must find the existing instance without running Init again.
    EXPECT_EQ(Ledger::I()->inits, 1);
}

TEST(Singleton, AManagerMayAskForItselfWhileItIsMade) {
    EXPECT_TRUE(Usher::Instance());
    EXPECT_EQ(Usher::made, 1);
}

} // namespace
} // namespace holdout

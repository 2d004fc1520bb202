/*
 * Checks how skeleton files are loaded and how a renderer plays their animations. The fixture
 * points Assets at a temporary folder and writes rig.json there, which the other files extend
 * through "base" and which Make turns into a figure. Playback tests set onComplete on the entry
 * that Play or Queue returns, then let simulated time pass.
 */
#include <gmock/gmock.h>

#include "engine/scene/Object.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/storage/Assets.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

class Skeleton : public testing::Test {
protected:
    Skeleton() {
        Assets::SetFolder(folder.Path());
        folder.Write("skeletons/rig.json", R"({"origin": [10, 0], "bones": {"tip": [60, -20, "arm"], "arm": [0, 0]},
            "slots": [], "animations": {"once": {"duration": 0.5}, "walk": {"duration": 1}}})");
    }

    static SkeletonRenderer& Make() { return Object::Create("figure").Add<SkeletonRenderer>(SkeletonData::Get("rig")); }

    TempFolder folder;
};

TEST_F(Skeleton, ABaseIsMergedAndJointsAreMeasuredFromTheOrigin) {
    folder.Write("skeletons/small.json", R"({"base": "rig", "pixelsPerUnit": 200, "animations": {"walk": null}})");
    const SkeletonData* data = SkeletonData::Get("small");
    ASSERT_TRUE(data);
    // The origin is subtracted, y is flipped and pixels become units: (60 - 10) / 200 = 0.25 and
    // 20 / 200 = 0.1.
    EXPECT_EQ(data->JointPosition("tip"), Vec2(0.25f, 0.1f));
    EXPECT_TRUE(data->FindAnimation("once"));
    EXPECT_FALSE(data->FindAnimation("walk"));
}

TEST_F(Skeleton, AMalformedFileIsNamedWithItsEntryAndCountsAsMissing) {
    // Pairs a text with the entry its error must name. In order: text cut short, bones that are
    // each other's parent, a slot the rig cannot resolve, a track for a bone it lacks, and key
    // times that run backwards. The cycle may be reported at either bone, so only the prefix is
    // given.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"base": "rig", "bones")", "parse error"},
        {R"({"base": "rig", "bones": {"arm": [0, 0, "tip"]}})", "bones."},
        {R"({"base": "rig", "slots": ["nothing"]})", "slots.nothing"},
        {R"({"base": "rig", "animations": {"once": {"leg.move": [[0, 0, 0]]}}})", "animations.once.leg.move"},
        {R"({"base": "rig", "animations": {"once": {"arm.rotate": [[1, 0], [0, 5]]}}})", "animations.once.arm.rotate"},
    };
    for (int n = 0; const auto& [text, entry] : cases) {
        const LogCapture log;
        const std::string name = "bad" + std::to_string(n++);
        folder.Write("skeletons/" + name + ".json", text);
        EXPECT_FALSE(SkeletonData::Find(name));
        EXPECT_THAT(log.errors,
                    testing::ElementsAre(AllOf(testing::HasSubstr(name + ".json"), testing::HasSubstr(entry))));
    }
}

TEST_F(Skeleton, CompletesOnceThenPlaysWhatIsQueued) {
    auto& figure = Make();
    int completions = 0, laps = 0;
    figure.Play("once").onComplete = [&] { ++completions; };
    figure.Queue("walk", true).onComplete = [&] { ++laps; };
    RunSeconds(0.4);
    EXPECT_EQ(figure.Current()->Name(), "once");
    RunSeconds(3.3);
    EXPECT_EQ(figure.Current()->Name(), "walk");
    EXPECT_EQ(completions, 1);
    // Of the 3.7 s played, "once" takes 0.5 and leaves 3.2 for the looping walk, whose callback
    // fires at the end of each 1 s lap.
    EXPECT_EQ(laps, 3);
}

TEST_F(Skeleton, AReplacedOrClearedAnimationNeverCompletes) {
    auto &replaced = Make(), &cleared = Make();
    replaced.Play("once").onComplete = cleared.Play("once").onComplete = [] { ADD_FAILURE(); };
    RunSeconds(0.4);
    replaced.Play("walk");
    cleared.Clear();
    RunSeconds(2);
}

TEST_F(Skeleton, ACompletionMayRestartPoolOrDestroy) {
    auto &restarted = Make(), &pooled = Make(), &destroyed = Make(), &bystander = Make();
    restarted.Play("once").onComplete = [&] { restarted.Play("walk"); };
    pooled.Play("once").onComplete = [&] {
        pooled.GetObject().SetActive(false);
        pooled.Play("walk");
    };
    destroyed.Play("once").onComplete = [&] { destroyed.GetObject().DestroyNow(); };
    bystander.Play("walk");
    RunSeconds(0.9);
    // "once" ends at 0.5 s, leaving 0.4 s of walk, give or take a frame. The pooled figure is
    // inactive, so its walk stays at 0. The bystander must advance exactly once a frame, although
    // the callbacks before it change or destroy figures during the update.
    EXPECT_NEAR(restarted.Current()->time, 0.4f, 0.02f);
    EXPECT_EQ(pooled.Current()->time, 0);
    EXPECT_NEAR(bystander.Current()->time, 0.9f, 1e-3f);
}

} // namespace
} // namespace engine::test

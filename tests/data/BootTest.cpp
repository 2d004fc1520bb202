/*
 * Boots the game from a small scene of its own and follows the loading bar until the next scene
 * takes over, once in the normal course and once with a step that throws. The services start as
 * the bar passes certain points, so the bar, the clock and the player's data are compared frame by
 * frame.
 */
#include <gmock/gmock.h>

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/gui/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "services/SdkTool.h"
#include "services/ServiceTemplates.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace holdout {
namespace {

void StartBoot() {
    RegisterServiceTemplates();
    Scenes::Register("Boot", [] { Template::Find(VorqLoading::kTemplate)->Instantiate(); });
    Scenes::Register("Next", [] {});
    Scenes::Load("Boot");
    test::RunFrames();
}

TEST(Boot, StartsTheServicesInStepWithTheBarAndThenHandsOver) {
    test::LogCapture log;
    StartBoot();
    EXPECT_EQ(SdkTool::channel, VorqSDK::Channel::OVRK);

    const Ref<Image> bar = Object::FindComponent<VorqLoading>()->LoadingBar->Find("Fill")->Get<Image>();
    float shown = bar->fillAmount;
    for (; bar && Time::Now() < 10; test::RunFrames()) {
        // Allows a step from just under 0 to about 0.81 of a frame's length: the bar may pause or
        // catch up, but neither fall back nor jump.
        EXPECT_THAT(bar->fillAmount - shown, testing::FloatNear(0.4f * test::kFrame, 0.41f * test::kFrame));
        shown = bar->fillAmount;
        EXPECT_EQ(PlayerData::playDays, shown > 0.176f ? 1 : 0);
        EXPECT_TRUE(Time::Now() > 2.5 || shown <= 0.95f);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(Time::Now(), 3.15, 0.06);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Boot, AStepThatThrowsNeitherStopsTheBootNorCostsTheProfile) {
    test::LogCapture log;
    Prefs::SetInt("Coin", 70);
    GameConfig::oneOutOfThreeLoader = [](std::string_view) -> const OneOutOfThreeConfig* {
        throw std::runtime_error("no bonuses");
    };
    StartBoot();
    test::RunSeconds(4);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("no bonuses")));

    // 75 is reached only if the stored 70 was loaded in spite of the failed step.
    PlayerData::AddCoin_Diamond_Energy(5, 0, 0);
    EXPECT_EQ(Prefs::GetInt("Coin"), 75);
}

} // namespace
} // namespace holdout

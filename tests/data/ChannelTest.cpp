#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "services/SdkTool.h"
#include "services/channel/LocalChannel.h"
#include "services/channel/OVRKAdManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace holdout::VorqSDK {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::StartsWith;
using Viewing = LocalAdNetwork::Viewing;

class ChannelLayer : public testing::Test {
protected:
    static void Settle() { test::RunFrames(6); }
    Action Say(char letter) {
        return [this, letter] { said += letter; };
    }
    void StartOnDevice() {
        // The device has to be in place before Init, which starts the services and asks for the
        // first video.
        SdkTool::UseDevice(store, network);
        SdkTool::Init();
        Settle();
    }
    /// 'r' for the reward, 'f' for the failure.
    std::string WatchVideo() {
        SdkTool::ShowRewardedAd(Say('r'), Say('f'));
        Settle();
        // Empties the string as it returns it, so each call reports its own video. An empty result
        // means that neither callback ran.
        return std::exchange(said, "");
    }

    test::LogCapture log;
    std::shared_ptr<LocalStorePlatform> store = std::make_shared<LocalStorePlatform>();
    std::shared_ptr<LocalAdNetwork> network = std::make_shared<LocalAdNetwork>();
    // A copy, so a test can clear the game id without touching the shared configuration.
    AdConfig config = *SdkConfig::AdConfig();
    std::string said;
};

TEST_F(ChannelLayer, TheDesktopGrantsAndSharesAtOnce) {
    SdkTool::Init();
    SdkTool::ShowRewardedAd(Say('r'), Say('f'));
    SdkTool::Share(Say('s'), Say('f'));
    // Compared before any frame runs: on the desktop both callbacks come within the call.
    EXPECT_EQ(said, "rs");
    Settle();
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(ChannelLayer, RefusingAllVideosFailsEachOneEvenInAFrozenBattle) {
    SdkTool::RefuseAllVideos();
    EXPECT_EQ(WatchVideo(), "");
    SdkTool::Init();
    Settle();
    // Scaled time stands still in a frozen battle, so the failure must not wait for it.
    Time::SetScale(0);
    EXPECT_EQ(WatchVideo(), "f");
    EXPECT_EQ(WatchVideo(), "f");
    SdkTool::Share(Say('s'), Say('f'));
    EXPECT_EQ(said, "f");
}

TEST_F(ChannelLayer, OnlyAValidRewardGrantsAndEachCloseLoadsTheNextVideo) {
    StartOnDevice();
    for (const Viewing viewing : {Viewing::Watched, Viewing::ClosedEarly, Viewing::RewardInvalid, Viewing::Broken}) {
        network->viewing = viewing;
        EXPECT_EQ(WatchVideo(), viewing == Viewing::Watched ? "r" : "f");
        EXPECT_EQ(network->undisposedAds, 1);
    }
    // One request at the start and one after each of the four closings. The old ad is disposed of
    // each time, which keeps the count above at 1.
    EXPECT_EQ(network->requests.size(), 5u);
}

TEST_F(ChannelLayer, ARequestWithNothingLoadedNeverCompletes) {
    network->loadSucceeds = false;
    StartOnDevice();
    EXPECT_EQ(WatchVideo(), "");
    network->loadSucceeds = true;
    // This request finds nothing loaded and only starts a new load, so the video it brings serves
    // the next request. The two errors come from the load at the start and the one that the first
    // request set off.
    EXPECT_EQ(WatchVideo(), "");
    EXPECT_EQ(WatchVideo(), "r");
    EXPECT_THAT(log.warnings, Contains("Reward Ad not ready, loading...").Times(2));
    EXPECT_THAT(log.errors, Contains(StartsWith("RewardAd Load Error: 1 - ")).Times(2));
}

TEST_F(ChannelLayer, ARewardThatThrowsStillLeavesTheNextVideoLoaded) {
    StartOnDevice();
    SdkTool::ShowRewardedAd([] { throw std::runtime_error("no room in the bag"); });
    Settle();
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("no room in the bag")));
    // The second request shows that the closing went on to load the next video although the reward
    // threw.
    EXPECT_EQ(network->requests.size(), 2u);
    EXPECT_EQ(WatchVideo(), "r");
}

/// Answers each request for an advertisement only when told to.
class SlowNetwork final : public IAdNetwork {
public:
    explicit SlowNetwork(IAdNetwork& inner) : _inner(inner) {}

    void Start(const AdNetworkSettings& settings, Callback<bool, const std::string&> onResult) override {
        _inner.Start(settings, onResult);
    }
    void Load(const AdRequest& request, Callback<std::shared_ptr<IAd>> onLoaded,
              Callback<const ServiceStatus&> onFailed) override {
        // Keeps a copy of the callback together with the ad, since both are needed after Load has
        // returned. Failures are not held back and go straight to the caller.
        const auto hold = [this, onLoaded](const std::shared_ptr<IAd>& ad) { _held.emplace_back(onLoaded, ad); };
        _inner.Load(request, hold, onFailed);
    }
    float ScreenDpi() const override { return 0; }

    // Requests are numbered from 0 in the order in which their ads arrived. The ad is moved out,
    // so each number can be answered once.
    void Answer(std::size_t request) { _held.at(request).first(std::move(_held.at(request).second)); }

private:
    IAdNetwork& _inner;
    std::vector<std::pair<Callback<std::shared_ptr<IAd>>, std::shared_ptr<IAd>>> _held;
};

TEST_F(ChannelLayer, ALateSecondLoadDoesNotCutOffTheVideoBeingWatched) {
    const auto slow = std::make_shared<SlowNetwork>(*network);
    SdkTool::UseDevice(store, slow);
    SdkTool::Init();
    Settle();
    // Nothing is loaded yet, so this request sets off a second load. Both are now held: 0 from the
    // start and 1 from here.
    EXPECT_EQ(WatchVideo(), "");
    slow->Answer(0);
    SdkTool::ShowRewardedAd(Say('r'), Say('f'));
    // The second ad arrives while the first is on the screen. It must not replace it, or the
    // reward would be lost.
    slow->Answer(1);
    Settle();
    EXPECT_EQ(said, "r");
}

TEST_F(ChannelLayer, ServicesThatFailToStartAreLoggedAndShowNothing) {
    store->startSucceeds = network->startSucceeds = false;
    StartOnDevice();
    EXPECT_EQ(WatchVideo(), "");
    // The platform is started first and the ad network second, and the failure of one does not
    // keep the other from being tried.
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("OVRK Init Failed: code=1, "), StartsWith("Quendle Init Failed: ")));
}

TEST_F(ChannelLayer, WithoutAGameIdNothingStarts) {
    config.gameId.clear();
    OVRKAdManager manager(config, *store, *network);
    manager.Init();
    for (int i = 0; i < 2; ++i) {
        manager.ShowRewardedAd(Say('r'), Say('f'));
        Settle();
    }
    EXPECT_FALSE(store->startedWith);
    EXPECT_EQ(said, "");
    // Exactly one error, from Init: the two requests after it add none and call nothing back.
    EXPECT_THAT(log.errors, ElementsAre("OVRK 游戏id为空"));
}

TEST_F(ChannelLayer, AFailedComplianceCheckQuitsAndRunsNothing) {
    store->compliancePasses = false;
    OVRKAdManager manager(config, *store, *network);
    manager.Init();
    manager.ProcessComplianceAndThen(Say('c'));
    Settle();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(said, "");
}

TEST_F(ChannelLayer, ComplianceAndLoginReportWhatThePlatformSays) {
    OVRKAdManager manager(config, *store, *network);
    manager.Init();
    manager.ProcessComplianceAndThen(Say('c'));
    for (const bool succeeds : {false, true}) {
        store->loginSucceeds = succeeds;
        manager.Login([&](bool loggedIn) { said += loggedIn ? 'y' : 'n'; });
        Settle();
    }
    manager.ProcessComplianceAndThen(Say('d'));
    // One letter per answer: c for the first check, n for the failed login, y for the good one, d
    // for the second check, which must answer without another frame.
    EXPECT_EQ(said, "cnyd");
    EXPECT_FALSE(Application::QuitRequested());
    store->SendPlayTimeNotice({7, "bedtime"});
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(ChannelLayer, APageGetsAFullScreenVideoAndOneBannerAtTheBottom) {
    Screen::SetSize({1000, 2000});
    StartOnDevice();
    // The banner is 1000 by 600 pixels. At 320 dpi a dp is 320 / 160 = 2 pixels, which gives 500
    // by 300, and an unknown density of 0 counts as one pixel per dp. Its top edge lies at 2000 -
    // 600 = 1400 either way.
    for (const auto& [dpi, size] : {std::pair(320.f, Vec2i(500, 300)), std::pair(0.f, Vec2i(1000, 600))}) {
        network->dpi = dpi;
        SdkTool::ShowAd("Home");
        Settle();
        EXPECT_EQ(network->requests.back().sizeDp, size);
        EXPECT_EQ(network->showings.back().topLeft, Vec2(0, 1400));
        // The second page's banner must replace the first, otherwise three would be left.
        EXPECT_EQ(network->undisposedAds, 2) << "the banner and the rewarded video";
    }
    EXPECT_THAT(log.infos, Contains("FullScreenAd Close").Times(2));
    SdkTool::ShowAd("Nowhere");
    EXPECT_THAT(log.errors, ElementsAre("页面不存在"));
}

} // namespace
} // namespace holdout::VorqSDK

/*
 * Routes the game's calls either to a log line, when `SdkConfig::inEditor` is set, or to the
 * channel's advertisement manager. The store, the network and the manager live together in one
 * `Services` object. `UseDevice` may replace the services first; `Init` then loads the
 * configuration and builds the manager on whatever services are there. `ShowAd` combines the
 * single calls into the set for a page.
 */
#include "services/SdkTool.h"

#include <optional>

#include "engine/core/Immortal.h"
#include "services/channel/LocalChannel.h"
#include "services/channel/OVRKAdManager.h"

namespace holdout::VorqSDK {
namespace {

struct Services {
    std::shared_ptr<IStorePlatform> store = std::make_shared<LocalStorePlatform>();
    std::shared_ptr<IAdNetwork> network = std::make_shared<LocalAdNetwork>();
    /// Until `Init` it is the base, which does nothing.
    std::unique_ptr<BaseAdManager> adManager = std::make_unique<BaseAdManager>();
};

BaseAdManager& Manager() { return *Immortal<Services>().adManager; }

/// In the editor a line in the log stands for the operation.
bool Simulated(std::string_view line) {
    if (SdkConfig::inEditor) Log::Info("{}", line);
    return SdkConfig::inEditor;
}

// A page without a `grid` shows a banner only, and its `key` is then not read.
struct PageAds {
    std::string_view page;
    std::optional<GridType> grid;
    std::string_view key;
};

constexpr PageAds kPages[] = {
    {"Home", GridType::grid_1_1, "1"},
    {"Game", GridType::grid_4_1, "2"},
    {"Setting", GridType::grid_4_1, "3"},
    {"LevelComplete", GridType::grid_1_3, "4"},
    {"LevelFailed"},
};

} // namespace

void SdkTool::UseDevice(std::shared_ptr<IStorePlatform> store, std::shared_ptr<IAdNetwork> network) {
    SdkConfig::inEditor = false;
    // Assigning the whole object also puts `adManager` back to the base that does nothing. Called
    // after `Init`, this would throw away the manager built there.
    Immortal<Services>() = {std::move(store), std::move(network)};
}

void SdkTool::RefuseAllVideos() {
    auto network = std::make_shared<LocalAdNetwork>();
    // `UseDevice` turns the editor mode off, so videos reach this network instead of being granted
    // at once.
    network->viewing = LocalAdNetwork::Viewing::ClosedEarly;
    UseDevice(std::make_shared<LocalStorePlatform>(), std::move(network));
}

void SdkTool::Init() {
    SdkConfig::LoadConfig();
    channel = Channel::OVRK;
    Services& services = Immortal<Services>();
    const AdConfig* config = SdkConfig::AdConfig();
    // Without a loaded configuration the manager gets a default `AdConfig`. It must be in place
    // before the two calls below, which would otherwise reach the base.
    services.adManager =
        std::make_unique<OVRKAdManager>(config ? *config : AdConfig{}, *services.store, *services.network);
    Manager().Init();
    Manager().PreLoadAd();
}

void SdkTool::ShowRewardedAd(Action onRewarded, Action onFailed) {
    if (!SdkConfig::inEditor) return Manager().ShowRewardedAd(std::move(onRewarded), std::move(onFailed));
    // In the editor `onFailed` does not run, and a request without a reward action ends here
    // without a log line.
    if (!onRewarded) return;
    Log::Info("模拟激励视频，发放奖励");
    onRewarded();
}

void SdkTool::Share(Action success, Action fail) {
    // `success` runs at once in the editor, without a test for an empty action, so callers must
    // pass a real one.
    if (Simulated("分享成功")) return success();
    Manager().Share(std::move(success), std::move(fail));
}

void SdkTool::ShowInterstitialAd(Action onClosed, Action onFailed) {
    // In the editor neither action runs, so the game must not wait for `onClosed` to go on.
    if (!Simulated("插屏")) Manager().ShowInterstitialAd(std::move(onClosed), std::move(onFailed));
}

void SdkTool::ShowBannerAd(bool isTop) {
    if (!Simulated("显示Banner")) Manager().ShowBannerAd(isTop);
}

void SdkTool::HideBannerAd() {
    if (!Simulated("隐藏Banner")) Manager().HideBannerAd();
}

void SdkTool::CreateCustomAd(GridType type, std::string_view key, float x, float y, bool isHCenter, bool isVCenter,
                             bool isShow) {
    if (Simulated("创建格子广告,类型:" + ToString(type))) return;
    Manager().CreateCustomAd(type, key, x, y, isHCenter, isVCenter, isShow);
}

void SdkTool::HideAllCustomAd() {
    if (!Simulated("隐藏所有原生广告")) Manager().HideAllCustomAd();
}

void SdkTool::ShowToast(std::string_view msg) {
    if (!Simulated(fmt::format("弹出提示框: {}", msg))) Manager().ShowToast(msg);
}

// Both vibrations go to the manager in the editor too, without a simulated log line.
void SdkTool::VibrateLong() { Manager().VibrateLong(); }
void SdkTool::VibrateShort() { Manager().VibrateShort(); }

void SdkTool::ShowAd(std::string_view panelName) {
    Log::Info("显示页面:{}", panelName);
    // The old page's advertisements are cleared and the interstitial is requested before the
    // lookup, so an unknown page name also does this and then stops at the error.
    HideBannerAd();
    HideAllCustomAd();
    ShowInterstitialAd();
    const PageAds* ads = std::ranges::find(kPages, panelName, &PageAds::page);
    if (ads == std::end(kPages)) return Log::Error("页面不存在");
    ShowBannerAd(false);
    // "Home" gets the banner and a `grid_1_1` under key "1"; "LevelFailed" gets the banner alone.
    if (ads->grid) CreateCustomAd(*ads->grid, ads->key, 0, 0, true, true, true);
}

} // namespace holdout::VorqSDK

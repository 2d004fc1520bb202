/*
 * Turns the game's advertising calls into requests to the network and passes on the outcome of
 * rewarded videos. Once the network has started, the first rewarded video is loaded, and each
 * closing loads the next, so that one is usually waiting. Interstitials and banners are loaded on
 * demand and shown as they arrive. Each kind has one slot, and emptying it lets go of the
 * advertisement. The two actions of a rewarded request wait in callSuccess and callFail until the
 * Closed notice picks one.
 */
#include "services/channel/OVRKAdManager.h"

#include "engine/render/Screen.h"

namespace holdout::VorqSDK {
namespace {

using Notice = AdNotice::Type;

constexpr float kBaselineDpi = 160; ///< where a density-independent unit is one pixel
// Only the ratio counts: a banner is 150 / 250 = 0.6 times as high as it is wide.
constexpr int kBannerShapeWidth = 250, kBannerShapeHeight = 150;

std::string_view NameOf(AdKind kind) {
    return kind == AdKind::Reward ? "RewardAd" : kind == AdKind::FullScreen ? "FullScreenAd" : "BannerAd";
}

// Names every notice type and has no default, so that compilers which warn of unhandled
// enumerators point here when one is added.
void LogNotice(AdKind kind, const AdNotice& notice) {
    const std::string_view ad = NameOf(kind);
    switch (notice.type) {
    case Notice::Cached: return Log::Info("{} Cached", ad);
    case Notice::Shown: return Log::Info("{} Show", ad);
    case Notice::Clicked: return Log::Info("{} {}", ad, kind == AdKind::Banner ? "Clicked" : "Click");
    case Notice::Skipped: return Log::Info("{} {}", ad, kind == AdKind::Reward ? "Skip" : "Skipped");
    case Notice::Completed: return Log::Info("{} Complete", ad);
    case Notice::VideoError: return Log::Error("{} Video Error", ad);
    case Notice::Reward: return Log::Info("Reward Arrived: {}", notice.rewardValid);
    case Notice::Closed: return Log::Info("{} Close", ad);
    case Notice::Removed: return Log::Info("{} Removed", ad);
    case Notice::Rendered: return Log::Info("{} Render Success: {}x{}", ad, notice.size.x, notice.size.y);
    case Notice::RenderError:
        return Log::Error("{} Render Error: {} - {}", ad, notice.error.code, notice.error.message);
    }
}

// A failed load ends in the log: the callback does not run and the slot stays as it was.
void Load(IAdNetwork& network, const AdRequest& request, Callback<std::shared_ptr<IAd>> onLoaded) {
    // Points at a literal, so the callbacks can keep it after this call has returned.
    const std::string_view name = NameOf(request.kind);
    network.Load(
        request,
        [name, onLoaded](std::shared_ptr<IAd> ad) {
            Log::Info("{} Loaded", name);
            onLoaded(std::move(ad));
        },
        [name](const ServiceStatus& error) { Log::Error("{} Load Error: {} - {}", name, error.code, error.message); });
}

// Callers ask this before they touch their slot, so a missing id leaves the present advertisement
// in place.
bool HasCodeId(const std::string& codeId, std::string_view setting) {
    if (codeId.empty()) Log::Error("{} (Vaq CodeId) is empty", setting);
    return !codeId.empty();
}

} // namespace

void OVRKAdManager::Init() {
    // Without a game id neither service is started, so there are no advertisements either.
    if (_config.gameId.empty()) return Log::Error("OVRK 游戏id为空");
    StartStore();
    StartNetwork();
}

void OVRKAdManager::StartNetwork() {
    // Stops only the advertising; the store has been started by then.
    if (_config.VaqAppId.empty()) return Log::Error("VaqAppId is empty");
    _network.Start(
        {.appId = _config.VaqAppId, .appName = _config.VaqAppName, .useMediation = true, .debug = kDebugBuild},
        {this, &OVRKAdManager::OnQuendleInit});
}

void OVRKAdManager::OnQuendleInit(bool success, const std::string& message) {
    if (!success) return Log::Error("Quendle Init Failed: {}", message);
    Log::Info("Quendle Init Success: {}", message);
    LoadRewardAd();
}

void OVRKAdManager::LoadRewardAd() {
    if (!HasCodeId(_config.TervoRewardAdId, "TervoRewardAdId")) return;
    // Emptied before the request, because OnRewardAdLoaded accepts a video only into an empty
    // slot.
    rewardAd.reset();
    Load(_network, {.kind = AdKind::Reward, .codeId = _config.TervoRewardAdId, .userId = "user"},
         {this, &OVRKAdManager::OnRewardAdLoaded});
}

void OVRKAdManager::OnRewardAdLoaded(std::shared_ptr<IAd> ad) {
    // The answer to a second request must not dispose of a video that the player is watching.
    if (!rewardAd) rewardAd = std::move(ad);
}

void OVRKAdManager::ShowRewardedAd(Action onRewarded, Action onFailed) {
    callSuccess = std::move(onRewarded);
    callFail = std::move(onFailed);
    // Starts each request as not rewarded, so nothing carries over from an earlier showing.
    isRewarded = false;
    if (rewardAd) return rewardAd->Show({this, &OVRKAdManager::OnRewardAdNotice});
    Log::Warning("Reward Ad not ready, loading...");
    LoadRewardAd();
}

// Only two types change anything here. Reward merely notes whether it is valid, and the game hears
// of it at Closed. A video closed early brings no valid reward, so the flag is still false and the
// failure action is chosen.
void OVRKAdManager::OnRewardAdNotice(const AdNotice& notice) {
    LogNotice(AdKind::Reward, notice);
    if (notice.type == Notice::Reward) isRewarded = notice.rewardValid;
    if (notice.type == Notice::Closed) OnRewardAdClosed();
}

// The outcome runs last: it may throw, or ask for another video.
void OVRKAdManager::OnRewardAdClosed() {
    const Action outcome = std::exchange(isRewarded, false) ? callSuccess : callFail;
    // Cleared before the outcome runs: if that calls ShowRewardedAd, the new pair is stored here
    // and must not be wiped. The copy above keeps the old action callable.
    callSuccess = callFail = nullptr;
    // Disposes of the video just watched, inside its own Closed notice, which IAd allows.
    LoadRewardAd();
    outcome();
}

void OVRKAdManager::ShowInterstitialAd(Action /*onClosed*/, Action /*onFailed*/) {
    if (!HasCodeId(_config.TervoInterstitialAdId, "TervoInterstitialAdId")) return;
    // Placed after the id check, so that a missing id is reported in the editor too.
    if (SdkConfig::inEditor) return Log::Info("插屏");
    fullScreenVideoAd.reset();
    Load(_network, {.kind = AdKind::FullScreen, .codeId = _config.TervoInterstitialAdId},
         {this, &OVRKAdManager::OnFullScreenAdLoaded});
}

void OVRKAdManager::OnFullScreenAdLoaded(std::shared_ptr<IAd> ad) {
    // Stored before it is shown, since the slot is what keeps it alive until its Closed notice.
    fullScreenVideoAd = std::move(ad);
    fullScreenVideoAd->Show({this, &OVRKAdManager::OnFullScreenAdNotice});
}

void OVRKAdManager::OnFullScreenAdNotice(const AdNotice& notice) {
    LogNotice(AdKind::FullScreen, notice);
    if (notice.type == Notice::Closed) fullScreenVideoAd.reset();
}

void OVRKAdManager::ShowBannerAd(bool isTop) {
    // Kept for OnBannerAdLoaded, which works out the position only when the banner arrives.
    isBannerTop = isTop;
    if (!HasCodeId(_config.TervoBannerAdId, "TervoBannerAdId")) return;
    HideBannerAd();
    // The screen's width in density-independent units: 1080 pixels at 480 dpi give 1080 * 160 /
    // 480 = 360.
    const int width = TruncateToInt(Screen::Size().x * double{kBaselineDpi} / Dpi());
    // Multiplied before dividing, as 150 / 250 in integers would be 0: a width of 360 gives 54000
    // / 250 = 216.
    const int height = width * kBannerShapeHeight / kBannerShapeWidth;
    bannerHeightDp = static_cast<float>(height);
    Load(_network, {.kind = AdKind::Banner, .codeId = _config.TervoBannerAdId, .sizeDp = {width, height}},
         {this, &OVRKAdManager::OnBannerAdLoaded});
}

void OVRKAdManager::OnBannerAdLoaded(std::shared_ptr<IAd> ad) {
    expressBannerAd = std::move(ad);
    // A bottom banner is placed by its top edge, so its requested height is turned back into
    // pixels: 216 units at 480 dpi are 648, which on a screen 1920 high gives y = 1272.
    const float y = isBannerTop ? 0 : static_cast<float>(Screen::Size().y) - bannerHeightDp * Dpi() / kBaselineDpi;
    expressBannerAd->Show([](const AdNotice& notice) { LogNotice(AdKind::Banner, notice); }, {0, y});
}

// A device that reports no density counts as 160 dpi, where units equal pixels. This also keeps
// ShowBannerAd from dividing by zero.
float OVRKAdManager::Dpi() const { return _network.ScreenDpi() > 0 ? _network.ScreenDpi() : kBaselineDpi; }

// Asks for no replacement: the next ShowRewardedAd finds its slot empty and starts a load.
void OVRKAdManager::DestroyAd() { rewardAd = fullScreenVideoAd = expressBannerAd = nullptr; }

void OVRKAdManager::ShowToast(std::string_view msg) { Log::Info("Toast: {}", msg); }

// Runs one of the two actions before it returns, so the caller must be ready for the answer when
// it calls.
void OVRKAdManager::Share(Action success, Action fail) {
    if (SdkConfig::inEditor) return success();
    Log::Warning("Share not supported in Vaq implementation");
    fail();
}

} // namespace holdout::VorqSDK

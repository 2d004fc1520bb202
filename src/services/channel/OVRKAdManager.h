#pragma once

#include "services/channel/BaseAdManager.h"
#include "services/channel/ChannelServices.h"

namespace holdout::VorqSDK {

/// The store platform's channel: its login and play-time rules, and its advertising network. Once the network has
/// started, one rewarded video is kept loaded.
class OVRKAdManager final : public BaseAdManager {
public:
    static inline std::string DeviceOrientation; ///< for a port whose store reports one; empty here

    /// The two services must outlive it.
    OVRKAdManager(AdConfig config, IStorePlatform& store, IAdNetwork& network)
        : _config(std::move(config)), _store(store), _network(network) {}

    void Init() override;
    void ShowRewardedAd(Action onRewarded, Action onFailed) override;
    /// Runs neither action.
    void ShowInterstitialAd(Action onClosed, Action onFailed) override;
    void ShowBannerAd(bool isTop) override;
    void HideBannerAd() override { expressBannerAd.reset(); }
    void DestroyAd() override;
    void ShowToast(std::string_view msg) override;
    void Share(Action success, Action fail) override;

    /// Runs the action once the compliance check has passed: now, if it already has.
    void ProcessComplianceAndThen(Action action);
    /// Tells whether the player logged in, once the platform knows.
    void Login(Callback<bool> onResult) { _store.Login(std::move(onResult)); }

private:
    // ---- The store platform (OVRKAdManager.store.cpp)
    struct OvrkInitListenerProxy;
    struct OvrkAntiListenerProxy;
    struct UnionFcmListenerProxy;

    void StartStore();
    void InitFcm(Orientation orientation);
    void OnComplianceResult(bool passed);
    void OnPlayTimeNotice(const ServiceStatus& notice);

    void StartNetwork();
    void OnQuendleInit(bool success, const std::string& message);
    void LoadRewardAd();
    void OnRewardAdLoaded(std::shared_ptr<IAd> ad);
    void OnRewardAdNotice(const AdNotice& notice);
    void OnRewardAdClosed();
    void OnFullScreenAdLoaded(std::shared_ptr<IAd> ad);
    void OnFullScreenAdNotice(const AdNotice& notice);
    void OnBannerAdLoaded(std::shared_ptr<IAd> ad);
    float Dpi() const;

#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif

    AdConfig _config;
    IStorePlatform& _store;
    IAdNetwork& _network;

    std::shared_ptr<IAd> rewardAd, fullScreenVideoAd, expressBannerAd;
    Action callSuccess, callFail; ///< of the latest request for a rewarded video
    bool isRewarded = false;
    bool isBannerTop = true;
    float bannerHeightDp = 0;
    bool _fcmPassed = false;
    Callback<bool> _antiCallback;
};

} // namespace holdout::VorqSDK

#pragma once

#include <memory>

#include "services/channel/BaseAdManager.h"

namespace holdout {
namespace VorqSDK {

class IAdNetwork;
class IStorePlatform;

/// The game's one door to its distribution channel: videos, banners and sharing.
///
/// The desktop build counts as the editor, where videos grant at once, sharing succeeds and the rest only logs.
/// On a device everything goes to the channel's manager, and nothing happens before `Init`.
class SdkTool {
public:
    static inline Channel channel = Channel::Jy;

    /// Before `Init`: behave as on a device that has these services.
    static void UseDevice(std::shared_ptr<IStorePlatform> store, std::shared_ptr<IAdNetwork> network);
    /// Before `Init`: behave as on a device whose player closes every video early.
    static void RefuseAllVideos();

    static void Init();

    /// Grant only in `onRewarded`, and do not count on either action running: with no video loaded, neither does.
    static void ShowRewardedAd(Action onRewarded, Action onFailed = {});
    static void Share(Action success, Action fail = {});

    static void ShowInterstitialAd(Action onClosed = {}, Action onFailed = {});
    static void ShowBannerAd(bool isTop);
    static void HideBannerAd();
    static void CreateCustomAd(GridType type, std::string_view key, float x, float y, bool isHCenter, bool isVCenter,
                               bool isShow);
    static void HideAllCustomAd();
    static void ShowToast(std::string_view msg);
    static void VibrateLong();
    static void VibrateShort();
    /// The set of advertisements that belongs to a page.
    static void ShowAd(std::string_view panelName);
};

} // namespace VorqSDK

using VorqSDK::SdkTool;

} // namespace holdout

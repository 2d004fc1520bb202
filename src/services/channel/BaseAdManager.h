#pragma once

#include <string_view>

#include "framework/Engine.h"
#include "services/channel/SdkConfig.h"

namespace holdout::VorqSDK {

/// What a distribution channel can do for the game. A channel overrides what it has; the rest does nothing.
class BaseAdManager : public Tracked {
public:
    virtual void Init() {}
    virtual void PreLoadAd() {}
    virtual void ShowRewardedAd(Action /*onRewarded*/, Action /*onFailed*/) {}
    virtual void ShowInterstitialAd(Action /*onClosed*/, Action /*onFailed*/) {}
    virtual void ShowBannerAd(bool /*isTop*/) {}
    virtual void HideBannerAd() {}
    virtual void CreateCustomAd(GridType /*type*/, std::string_view /*key*/, float /*x*/, float /*y*/,
                                bool /*isHCenter*/, bool /*isVCenter*/, bool /*isShow*/) {}
    virtual void HideAllCustomAd() {}
    virtual void DestroyAd() {}
    virtual void VibrateLong() {}
    virtual void VibrateShort() {}
    virtual void ShowToast(std::string_view /*msg*/) {}
    virtual void Share(Action /*success*/, Action /*fail*/) {}
};

} // namespace holdout::VorqSDK

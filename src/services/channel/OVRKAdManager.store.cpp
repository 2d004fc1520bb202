/*
 * Starts the store's kit and its compliance check, and carries the kit's answers back to the
 * manager. StartStore registers the start and play-time listeners, then InitFcm asks for the
 * check. The verdict arrives in OnComplianceResult, which keeps it in `_fcmPassed` and passes it
 * to `_antiCallback`; ProcessComplianceAndThen runs an action at once after a pass, or else parks
 * it in that callback. A failed check and a play-time notice both ask the application to quit.
 */
#include "services/channel/OVRKAdManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"

namespace holdout::VorqSDK {

/// Hears how the start of the store's kit went.
struct OVRKAdManager::OvrkInitListenerProxy {
    const IStorePlatform& store;

    void operator()() const {
        Log::Info("OVRK Init Success");
        if (const auto user = store.User()) Log::Info("OVRK User already logged in: {}", *user);
    }
    void operator()(const ServiceStatus& error) const {
        Log::Error("OVRK Init Failed: code={}, message={}", error.code, error.message);
    }
};

/// Hears that the player's time is up.
struct OVRKAdManager::OvrkAntiListenerProxy {
    OVRKAdManager& owner;

    void operator()(const ServiceStatus& notice) const { owner.OnPlayTimeNotice(notice); }
};

/// Hears the result of the compliance check.
struct OVRKAdManager::UnionFcmListenerProxy {
    OVRKAdManager& owner;

    void operator()(bool passed) const { owner.OnComplianceResult(passed); }
};

void OVRKAdManager::StartStore() {
    // A width that merely equals the height counts as portrait: 1920 by 1080 gives landscape, 1080
    // by 1080 does not.
    const auto orientation = Screen::Size().y < Screen::Size().x ? Orientation::Landscape : Orientation::Portrait;
    const OvrkInitListenerProxy initListener{_store};
    // One listener serves both outcomes: its call without arguments is the success, the one with a
    // status the failure.
    _store.Start(_config.gameId, orientation, {this, initListener}, {this, initListener});
    _store.SetPlayTimeListener({this, OvrkAntiListenerProxy{*this}});
    InitFcm(orientation);
}

void OVRKAdManager::InitFcm(Orientation orientation) {
    _store.StartComplianceCheck(_config.gameId, orientation, kDebugBuild, {this, UnionFcmListenerProxy{*this}});
}

void OVRKAdManager::OnPlayTimeNotice(const ServiceStatus& notice) {
    Log::Info("OVRK 防沉迷回调: code={}, message={}", notice.code, notice.message);
    Application::RequestQuit();
}

void OVRKAdManager::OnComplianceResult(bool passed) {
    // Set before the callback runs, so that code in it which asks for compliance again already
    // finds the new verdict.
    _fcmPassed = passed;
    _antiCallback(passed);
    if (!passed) return Application::RequestQuit();
    const auto user = _store.User();
    Log::Info("防沉迷校验通过{}", user ? ": " + *user : "");
}

void OVRKAdManager::ProcessComplianceAndThen(Action action) {
    if (_fcmPassed) return action();
    _antiCallback = [action](bool passed) {
        if (passed) action();
    };
}

} // namespace holdout::VorqSDK

#include "services/channel/OVRKAdManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"

namespace holdout::VorqSDK {
namespace {

void OnStoreFailed(const ServiceStatus& error) {
    Log::Error("OVRK Init Failed: code={}, message={}", error.code, error.message);
}

void OnPlayTimeNotice(const ServiceStatus& notice) {
    Log::Info("OVRK 防沉迷回调: code={}, message={}", notice.code, notice.message);
    Application::RequestQuit();
}

} // namespace

void OVRKAdManager::StartStore() {
    const auto orientation = Screen::Size().y < Screen::Size().x ? Orientation::Landscape : Orientation::Portrait;
    _store.Start(_config.gameId, orientation, {this, &OVRKAdManager::OnStoreStarted}, OnStoreFailed);
    _store.SetPlayTimeListener(OnPlayTimeNotice);
    InitFcm(orientation);
}

void OVRKAdManager::InitFcm(Orientation orientation) {
    _store.StartComplianceCheck(_config.gameId, orientation, kDebugBuild, {this, &OVRKAdManager::OnComplianceResult});
}

void OVRKAdManager::OnStoreStarted() {
    Log::Info("OVRK Init Success");
    if (const auto user = _store.User()) Log::Info("OVRK User already logged in: {}", *user);
}

void OVRKAdManager::OnComplianceResult(bool passed) {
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

/*
 * Runs the boot sequence as one coroutine. It asks for the next scene held back, then runs the
 * start-up steps in turn, letting the bar catch up after each before the next begins. The bar then
 * follows the scene's load, lingers below full until the minimum duration is over, fills, and only
 * then may the scene activate. Apart from the reset at the start, MoveBar is what changes
 * uiProgress, the current length of the bar.
 */
#include "services/VorqLoading.h"

#include <array>

#include "data/GameConfig.h"
#include "engine/gui/Image.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "services/SdkTool.h"
#include "services/TimeManager.h"

namespace holdout {
namespace {

constexpr int kFrameRate = 60;
constexpr float kSceneReady = 0.9f; ///< the progress of a load that waits only for its activation

// Lengths of the bar.
constexpr float kServicesShare = 0.7f;
constexpr float kSceneShare = 0.2f;
constexpr float kWaitingMark = 0.95f;

void StartChannel() {
    SdkTool::Init();
    if (const auto* config = VorqSDK::SdkConfig::AdConfig()) Log::SetEnabled(config->EnableDebugLog);
}
void StartClock() { TimeManager::Instance()->Init(); }
void Rest() {}

// Run in this order. Each is worth 0.7 / 4 = 0.175 of the bar, Rest included, though it does
// nothing.
constexpr std::array kSteps{StartChannel, StartClock, Rest, GameConfig::LoadConfig};

} // namespace

void VorqLoading::OnCreate() {
    Application::SetTargetFrameRate(kFrameRate);
    if (const Object* fill = GetObject().Find("LoadingBar/Fill")) loadingImage = fill->Get<Image>();
    SwitchPlatformUI();
}

// The remainder wraps round: with 3 scenes, index 2 leads to 0.
void VorqLoading::LoadNextSceneAsync() { Start(LoadSceneAsync((Scenes::ActiveIndex() + 1) % Scenes::Count())); }

Routine VorqLoading::LoadSceneAsync(int sceneIndex) {
    Scenes::LoadHeldBack(sceneIndex);
    uiProgress = 0;
    const double startTime = Time::Now();

    constexpr std::size_t totalSteps = kSteps.size();
    for (std::size_t completedSteps = 0; completedSteps < totalSteps;) {
        Log::Guard(kSteps[completedSteps++]); // a service that fails must not leave the player on this screen
        // The counter has already moved on, so the first step gives 1 / 4 * 0.7 = 0.175, and a
        // step that failed still earns its share.
        const float targetProgress = static_cast<float>(completedSteps) / totalSteps * kServicesShare;
        while (uiProgress < targetProgress) {
            MoveBar(targetProgress);
            co_await NextFrame{};
        }
    }
    // Half of the awaited progress, 0.45, puts the target at 0.7 + 0.5 * 0.2 = 0.8. A scene that
    // is ready by now skips the loop.
    while (Scenes::LoadProgress() < kSceneReady) {
        MoveBar(kServicesShare + Scenes::LoadProgress() / kSceneReady * kSceneShare);
        co_await NextFrame{};
    }
    // When start-up took longer than the minimum, the remainder is negative and no frame is spent
    // here.
    co_await MoveBarFor(minLoadingDuration - static_cast<float>(Time::Now() - startTime), kWaitingMark);
    co_await MoveBarFor(postProgressDuration, 1);
    Scenes::AllowActivation();
}

// Ends when the time is up, whether or not the bar has arrived. With the defaults, the last 0.6 s
// can cover 0.48 of the bar, more than the 0.3 that may be left.
Routine VorqLoading::MoveBarFor(float seconds, float target) {
    for (float timer = 0; timer < seconds;) {
        timer += Time::Delta();
        MoveBar(target);
        co_await NextFrame{};
    }
}

void VorqLoading::MoveBar(float target) {
    uiProgress = MoveTowards(uiProgress, target, loadingSpeed * Time::Delta());
    if (loadingImage) loadingImage->fillAmount = uiProgress;
}

} // namespace holdout

/*
 * Hides a scene change behind a black cover, runs the caller's work there, then scales the mask up
 * from nothing and closes the panel. Without waiting, the reveal starts as soon as the work
 * returns; otherwise the scene-loaded event starts it through the stored continuation. Flag and
 * continuation are static, so a later opening overwrites those of an earlier one.
 */
#include "ui/SceneLoadingPanel.h"

#include "engine/scene/Scenes.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

// The mask's template is 10 units wide, so at 200 the hole spans 2000.
constexpr float kOpenScale = 200;
constexpr float kOpeningSeconds = 0.8f;

void CloseOverlay() { UIManager::Instance()->ClosePanel<SceneLoadingPanel>(); }

} // namespace

void SceneLoadingPanel::Show(const Action& doWork, bool waitSceneLoaded) {
    auto* overlay = UIManager::Instance()->OpenPanel<SceneLoadingPanel>(false, CanvasLayer::Loading);
    if (overlay) overlay->Play(doWork, waitSceneLoaded);
}

void SceneLoadingPanel::Play(const Action& doWork, bool waitSceneLoaded) {
    if (backgroundImage) backgroundImage->color = kBlack;
    if (maskImage) {
        Tween::Kill(maskImage->GetObject()); // an earlier opening would uncover this change
        maskImage->GetObject().SetLocalScale(0);
    }
    s_waitSceneLoaded = waitSceneLoaded;
    if (waitSceneLoaded) {
        // Subscribing before the work runs catches a load that finishes inside it; removing first
        // avoids a second subscription.
        Scenes::Loaded().Remove(this);
        Scenes::Loaded().Add({this, &SceneLoadingPanel::OnSceneLoaded});
        s_onSceneLoadedContinue = {this, &SceneLoadingPanel::PlayMaskAndClose};
    }
    Log::Guard(doWork);
    if (!waitSceneLoaded) PlayMaskAndClose();
}

void SceneLoadingPanel::OnSceneLoaded() {
    if (!std::exchange(s_waitSceneLoaded, false)) return;
    Scenes::Loaded().Remove(this);
    Log::Guard(std::exchange(s_onSceneLoadedContinue, nullptr));
}

void SceneLoadingPanel::PlayMaskAndClose() {
    if (!maskImage) return CloseOverlay();
    Object& mask = maskImage->GetObject();
    mask.SetLocalScale(0);
    Tween::Scale(mask, kOpenScale, kOpeningSeconds).OnComplete(&CloseOverlay);
}

} // namespace holdout

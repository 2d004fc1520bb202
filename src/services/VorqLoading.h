#pragma once

#include "framework/Engine.h"

namespace engine {
class Image;
}

namespace holdout {

/// The boot screen: starts the game's services while its bar fills, then hands over to the next scene in build order.
class VorqLoading final : public Component {
public:
    /// The whole of the boot scene, canvas included.
    static constexpr std::string_view kTemplate = "VorqLoading";
    static void RegisterTemplate();

    Ref<Object> LoadingText, Logo, Tips, LoadingBar;
    float loadingSpeed = 0.8f;         ///< bar lengths per second
    float minLoadingDuration = 2.5f;   ///< seconds
    float postProgressDuration = 0.6f; ///< seconds

    void OnCreate() override;
    void OnFirstFrame() override { LoadNextSceneAsync(); }

private:
    /// The place for a channel's own variant of the layout; the configured channel has none.
    void SwitchPlatformUI() {}
    void LoadNextSceneAsync();
    Routine LoadSceneAsync(int sceneIndex);
    Routine MoveBarFor(float seconds, float target);
    void MoveBar(float target);

    Ref<Image> loadingImage;
    float uiProgress = 0;
};

} // namespace holdout

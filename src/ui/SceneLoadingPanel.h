#pragma once

#include "engine/gui/Image.h"
#include "ui/PanelBase.h"

namespace holdout {

/// Covers a change of scene, and then reveals the new one through a growing hole.
class SceneLoadingPanel final : public PanelBase {
public:
    Ref<Graphic> backgroundImage;
    Ref<Image> maskImage; ///< Its rectangle is the hole.

    /// Opens the overlay and runs `doWork` behind it. It clears once a scene has loaded, or at once without waiting.
    static void Show(const Action& doWork, bool waitSceneLoaded);
    void Play(const Action& doWork, bool waitSceneLoaded);
    void PlayMaskAndClose();

    static void RegisterTemplate();

private:
    void OnSceneLoaded();

    static inline bool s_waitSceneLoaded = false;
    static inline Action s_onSceneLoadedContinue;
};

} // namespace holdout

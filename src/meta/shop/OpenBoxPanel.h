#pragma once

#include "engine/gui/SkeletonGraphic.h"
#include "ui/PanelBase.h"

#include <string>

namespace holdout {

/// The opening of a treasure box, played between paying for a draw and making it.
class OpenBoxPanel final : public PanelBase {
public:
    Ref<SkeletonGraphic> openBoxAnim;
    std::string openNormalBoxAnimName = "lande";
    std::string openRareBoxAnimName = "hongde";

    /// `onComplete` runs once: when the animation ends or is skipped, or when the application goes out or quits.
    static void Show(bool isRare, Action onComplete);
    void PlayAnimation(bool isRare);
    void ResetAnimationState();
    void OnClickSkip();

    void OnCreate() override;

    static void RegisterTemplate();

private:
    void Finish();
    void SkipIfPending();

    Action _onComplete; ///< Empty while the popup is closed.
};

} // namespace holdout

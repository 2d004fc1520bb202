#pragma once

#include "engine/gui/Image.h"
#include "ui/PanelBase.h"

#include <vector>

namespace holdout {

/// The guide's two lessons: steps 1 to 5 in the first battle, and steps 6 and 7 at home, where the player unlocks
/// the start pack's gun and equips it.
class TurorialPanel final : public PanelBase {
public:
    Ref<Object> step_1, step_2, step_3, step_4, step_5;
    Ref<Object> step_6; ///< the frame of the three below, which show one at a time
    Ref<Object> step_6_1, step_6_2, step_6_3, step_7;
    // These bob or pulse about their anchors while they show.
    std::vector<Ref<Image>> character, arrow;
    Ref<Image> hand;
    Ref<Graphic> bgImage;     ///< dims the second lesson
    Ref<Image> equipmentHand; ///< shows the drag, from one position to the other
    Ref<Object> position1, position2;

    // ---- The steps (TurorialPanel.cpp)

    void StartTutorial();
    void StartStep6();

    void OnClickStep1() { StartStep1(); }
    void OnClickStep2() { StartStep2(); }
    void OnClickStep3() { StartStep3(); }
    void OnClickStep4() { StartStep4(); }
    void OnClickStep5();
    void OnClickGunIcon();
    void OnClickStep7() { StartStep7(); }

    void OnPanelOpened() override;
    void OnPanelClosed() override;

    static void RegisterTemplate();

private:
    void Reset();
    void ShowSubStep(const Object* shown);
    void SkipFinishedSteps();
    void StartStep1();
    void StartStep2();
    void StartStep3();
    void StartStep3_4();
    void StartStep4();
    void StartStep6_1();
    void StartStep6_2();
    void StartStep6_3();
    void StartStep6_4();
    void StartStep7();

    // ---- The moving hints, on unscaled time (TurorialPanel.hints.cpp)

    Routine CheckAndPlayAnimations();
    void PlayCharacterAnimations();
    void PlayHandScaleAnimation();
    void PlayArrowAnimations();
    void PlayEquipmentHandAnimation();
    void StopAllAnimations();

    std::vector<Tween> _handTweens, _arrowTweens;
    Tween _equipmentHandTween;
    float _originalBgAlpha = 0;
    RoutineHandle _hints;
};

} // namespace holdout

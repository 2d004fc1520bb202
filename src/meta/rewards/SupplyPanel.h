#pragma once

#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "framework/DateTime.h"
#include "ui/PanelBase.h"

#include <array>
#include <vector>

namespace holdout {

/// The energy that is put by three times a day, up to a cap, and claimed all at once. Only this popup counts it.
class SupplyPanel final : public PanelBase {
public:
    /// Of the day in China Standard Time.
    static constexpr std::array kSupplyHours{6, 12, 18};

    Ref<Object> body;
    std::vector<Ref<Image>> animationButtons;
    std::vector<Ref<Text>> claimEnergyCount; ///< Each shows what one supply brings.
    Ref<Image> energyFill;
    Ref<Text> energyTotalCount;
    Ref<Button> button;
    Ref<Object> energyIconTargetPosition;

    void OnClickClaim();
    void OnClickClose();

    /// Adds the supplies that came since it last ran.
    static void TryAccumulateBySchedule();
    /// The supply times after `start`, up to and including `end`.
    static int CountPassedTriggers(DateTime start, DateTime end);
    static DateTime GetNowCst();
    /// "yyyyMMddHHmmss"
    static std::string NowCstKey();
    static DateTime ParseCstKey(std::string_view key, DateTime fallback);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPanelOpened() override;
    void OnPanelClosed() override { _autoRefreshCoroutine.Stop(); }

    static void RegisterTemplate();

private:
    void RefreshUI();
    Routine AutoRefreshRoutine();

    RoutineHandle _autoRefreshCoroutine;
};

} // namespace holdout

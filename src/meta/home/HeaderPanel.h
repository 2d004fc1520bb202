#pragma once

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/EventManager.h"
#include "ui/PanelBase.h"

namespace holdout {

/// The top bar: coins, diamonds and energy, counted up or down as they change, and the time to the next energy point.
class HeaderPanel final : public PanelBase {
public:
    /// Sent with a change of currency, it gives the values to count from.
    struct CurrencyChangeArgs : EventArgs {
        CurrencyChangeArgs(int c, int d, int e, int eMax)
            : prevCoin(c), prevDiamond(d), prevEnergy(e), prevEnergyMax(eMax) {}

        int prevCoin, prevDiamond, prevEnergy, prevEnergyMax;
    };

    Ref<Text> coinText, diamondText, energyText, energyTimeText;
    Ref<Image> fillImage; ///< The energy bar.
    Ref<Image> coinIcon, diamondIcon, energyIcon;

    void Init();
    void OnCurrencyChange(Component* sender, EventArgs* args);
    void UpdateEnergyTimeText();
    static void PlayIconBounceAnimation(Image* icon, int gainAmount, Tween& handle);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    static void RegisterTemplate();

private:
    void ShowEnergy(int fromEnergy, int fromMax);
    void StartRefillIfDue();

    float energyTickAcc = 0; ///< Seconds since the header started the countdown.
    Tween coinTween, diamondTween, energyNumTween, fillTween;
    Tween coinIconTween, diamondIconTween, energyIconTween;
    /// As last shown; negative before the first time.
    int prevCoin = -1, prevDiamond = -1, prevEnergy = -1, prevEnergyMax = -1;
};

} // namespace holdout

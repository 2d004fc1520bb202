/*
 * Shows the coins, diamonds and energy held in PlayerData as counting numbers, an energy bar and a
 * countdown. The work centres on OnCurrencyChange: it settles which old values to count from,
 * starts the tweens, then keeps the new values as the next starting point. Init calls it with
 * nulls, so enabling the panel refreshes it along the same path as a currency event. The countdown
 * is hidden or written from PlayerData::energyTime, which StartRefillIfDue sets when energy is
 * short.
 */
#include "meta/home/HeaderPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "ui/Motions.h"

namespace holdout {
namespace {

constexpr float kCountSeconds = 0.35f;

/// Hands `show` every number on the way, or at once the one that has not changed.
void Count(int from, int to, Tween& handle, const Callback<int>& show) {
    // This way out leaves `handle` alone, so a count already under way plays on.
    if (from == to) return show(to);
    // Two counts must not write to the same text at once.
    handle.Kill();
    handle = Tween::Count(from, to, kCountSeconds, show).With(Ease::OutCubic);
}

void ShowCurrency(Text* text, int from, int to, Tween& handle) {
    if (text) Count(from, to, handle, {text, [text](int value) { text->SetNumber(value); }});
}

} // namespace

void HeaderPanel::OnEnable() {
    Init();
    EventManager::AddListener(GameEvents::OnCurrencyChange, this, &HeaderPanel::OnCurrencyChange);
}

void HeaderPanel::OnDisable() {
    EventManager::RemoveListener(GameEvents::OnCurrencyChange, this, &HeaderPanel::OnCurrencyChange);
}

void HeaderPanel::OnUpdate() {
    energyTickAcc += Time::Delta();
    UpdateEnergyTimeText();
}

void HeaderPanel::Init() {
    PlayerData::EnsureLoaded();
    // With no arguments the prev fields are the start; at -1 they make the first showing appear
    // without a count.
    OnCurrencyChange(nullptr, nullptr);
    // StartRefillIfDue does nothing while a time is left, so a leftover one would stop a fresh
    // refill later.
    if (PlayerData::energy >= PlayerData::energyMax) PlayerData::energyTime = 0;
    UpdateEnergyTimeText();
}

void HeaderPanel::OnCurrencyChange(Component*, EventArgs* args) {
    const int coin = PlayerData::coin, diamond = PlayerData::diamond;
    const int energy = PlayerData::energy, energyMax = PlayerData::energyMax;
    // Null or arguments of another type give null here, and the values last shown are used
    // instead.
    const auto* given = dynamic_cast<const CurrencyChangeArgs*>(args);
    CurrencyChangeArgs from = given ? *given : CurrencyChangeArgs(prevCoin, prevDiamond, prevEnergy, prevEnergyMax);
    // A negative start becomes the present value, so nothing counts or bounces for it.
    if (from.prevCoin < 0) from.prevCoin = coin;
    if (from.prevDiamond < 0) from.prevDiamond = diamond;
    if (from.prevEnergy < 0) from.prevEnergy = energy;
    if (from.prevEnergyMax < 0) from.prevEnergyMax = energyMax;

    ShowCurrency(coinText, from.prevCoin, coin, coinTween);
    ShowCurrency(diamondText, from.prevDiamond, diamond, diamondTween);
    ShowEnergy(from.prevEnergy, from.prevEnergyMax);
    // Only a gain bounces: 100 to 150 does, 150 to 100 just counts down.
    if (coin > from.prevCoin) PlayIconBounceAnimation(coinIcon, 0, coinIconTween);
    if (diamond > from.prevDiamond) PlayIconBounceAnimation(diamondIcon, 0, diamondIconTween);
    if (energy > from.prevEnergy) PlayIconBounceAnimation(energyIcon, 0, energyIconTween);

    prevCoin = coin;
    prevDiamond = diamond;
    prevEnergy = energy;
    prevEnergyMax = energyMax;
    StartRefillIfDue();
    UpdateEnergyTimeText();
}

void HeaderPanel::ShowEnergy(int fromEnergy, int fromMax) {
    const int energy = PlayerData::energy, most = PlayerData::energyMax;
    if (energyText) {
        // When only the maximum changed, Count returns before its own Kill, and a running count
        // would go on writing the old maximum.
        if (most != fromMax) energyNumTween.Kill();
        const auto show = [this, most](int value) { energyText->Format("{} / {}", value, most); };
        Count(fromEnergy, energy, energyNumTween, {this, show});
    }
    if (!fillImage) return;

    const float fill = Fraction(energy, most);
    if (energy == fromEnergy && most == fromMax) {
        fillImage->fillAmount = fill;
        return;
    }
    // An old maximum of 0 gives no fraction to start from, so the bar then moves from where it
    // stands.
    if (fromMax > 0) fillImage->fillAmount = Fraction(fromEnergy, fromMax);
    fillTween.Kill();
    fillTween = Tween::Field(*fillImage, fillImage->fillAmount, fill, kCountSeconds).With(Ease::OutCubic);
}

void HeaderPanel::StartRefillIfDue() {
    if (PlayerData::energy >= PlayerData::energyMax || PlayerData::energyTime > 0) return;
    PlayerData::energyTime = GameConfig::Economy().energyRefillTime;
    energyTickAcc = 0;
    PlayerData::SaveCoin_Diamond_Energy();
}

void HeaderPanel::UpdateEnergyTimeText() {
    if (!energyTimeText) return;
    const bool refilling = PlayerData::energy < PlayerData::energyMax && PlayerData::energyTime > 0;
    energyTimeText->GetObject().SetActive(refilling);
    if (!refilling) return;
    const int seconds = PlayerData::energyTime - (energyTickAcc >= 1 ? 1 : 0);
    // 125 seconds read "2 : 05".
    energyTimeText->Format("{} : {:02}", seconds / 60, seconds % 60);
}

void HeaderPanel::PlayIconBounceAnimation(Image* icon, int /*gainAmount*/, Tween& handle) {
    if (icon) Motions::BounceIcon(icon->GetObject(), handle);
}

} // namespace holdout

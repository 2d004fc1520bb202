/*
 * Gives senders and listeners one shared spelling for each event, so that a mistyped constant
 * fails to compile. EventManager finds handlers by the text and not by the constant, so the values
 * must stay distinct: two constants with equal text would share one list of handlers. The views
 * point at string literals, which last for the whole run, and looking one up allocates nothing.
 */
#pragma once

#include <string_view>

/// The name of every event on the bus. Each constant holds its own name.
namespace holdout::Welk::GameEvents {

// The profile
inline constexpr std::string_view OnCurrencyChange = "OnCurrencyChange";
// This name ends in Changed, while OnCurrencyChange above does not. The bus matches the whole
// text, so a handler added under a literal "OnCurrencyChanged" would not hear a raise of
// OnCurrencyChange.
inline constexpr std::string_view OnTicketChanged = "OnTicketChanged";
inline constexpr std::string_view OnRewardedAdFinished = "OnRewardedAdFinished";
inline constexpr std::string_view OnTaskClaimed = "OnTaskClaimed";
inline constexpr std::string_view OnHomeRewardStatusChanged = "OnHomeRewardStatusChanged";

// The collection of guns and towers
inline constexpr std::string_view OnGunUpgraded = "OnGunUpgraded";
inline constexpr std::string_view OnGunUnlocked = "OnGunUnlocked";
inline constexpr std::string_view OnGunEquipped = "OnGunEquipped";
inline constexpr std::string_view OnGunFragmentChanged = "OnGunFragmentChanged";
inline constexpr std::string_view OnGunLevelChanged = "OnGunLevelChanged";
inline constexpr std::string_view OnGunProgressChanged = "OnGunProgressChanged";
// The tower names are keys apart from the gun names. The bus knows no prefixes or groups, so a
// listener that wants both OnGunFragmentChanged and OnTowerFragmentChanged must be added under
// each, and removed from each.
inline constexpr std::string_view OnTowerFragmentChanged = "OnTowerFragmentChanged";
inline constexpr std::string_view OnTowerLevelChanged = "OnTowerLevelChanged";
inline constexpr std::string_view OnTowerProgressChanged = "OnTowerProgressChanged";
inline constexpr std::string_view OnTowerEquipped = "OnTowerEquipped";

// The course of a battle
inline constexpr std::string_view OnStartGame = "OnStartGame";
inline constexpr std::string_view OnGameOver = "OnGameOver";
inline constexpr std::string_view OnRoundChanged = "OnRoundChanged";
inline constexpr std::string_view OnCurRoundStarted = "OnCurRoundStarted";
inline constexpr std::string_view OnCoinChanged = "OnCoinChanged";
inline constexpr std::string_view OnLevelComplete = "OnLevelComplete";
inline constexpr std::string_view OnLevelFailed = "OnLevelFailed";
inline constexpr std::string_view OnChoosePlayerOneOutOfThree = "OnChoosePlayerOneOutOfThree";
inline constexpr std::string_view OnChooseTowerOneOutOfThree = "OnChooseTowerOneOutOfThree";

// Units in a battle, sent by the tower, zombie, gun or bullet concerned
inline constexpr std::string_view OnTowerBuild = "OnTowerBuild";
// A handler gets the sender as a plain Component pointer that may be null, so it must check it
// before relying on the unit.
inline constexpr std::string_view OnTowerDestroy = "OnTowerDestroy";
inline constexpr std::string_view OnTowerUpgrade = "OnTowerUpgrade";
inline constexpr std::string_view OnZombieDie = "OnZombieDie";
inline constexpr std::string_view OnPlayerHPChanged = "OnPlayerHPChanged";
inline constexpr std::string_view OnPlayerBulletChanged = "OnPlayerBulletChanged";
inline constexpr std::string_view OnPlayerReloadStarted = "OnPlayerReloadStarted";
inline constexpr std::string_view OnPlayerReloadFinished = "OnPlayerReloadFinished";
inline constexpr std::string_view OnPlayerAttackedEnemy = "OnPlayerAttackedEnemy";

// Red dots
inline constexpr std::string_view OnNavTipCharacter = "OnNavTipCharacter";
inline constexpr std::string_view OnNavTipTower = "OnNavTipTower";
inline constexpr std::string_view OnNavTipHome = "OnNavTipHome";
inline constexpr std::string_view OnNavTipGun = "OnNavTipGun";
inline constexpr std::string_view OnNavTipShop = "OnNavTipShop";
inline constexpr std::string_view OnHomeTipSevenDay = "OnHomeTipSevenDay";
inline constexpr std::string_view OnHomeTipSupply = "OnHomeTipSupply";
inline constexpr std::string_view OnHomeTipSignIn = "OnHomeTipSignIn";
inline constexpr std::string_view OnHomeTipSetting = "OnHomeTipSetting";
inline constexpr std::string_view OnHomeTipTask = "OnHomeTipTask";
// A new event needs only its constant: the bus makes the list when the first handler is added, and
// raising a name without one does nothing.
inline constexpr std::string_view OnHomeTipCodex = "OnHomeTipCodex";

} // namespace holdout::Welk::GameEvents

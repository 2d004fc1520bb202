#pragma once

#include <functional>

#include "playtest/campaign/Mission.h"

/// What a player does between battles, by taps. Each errand starts on any tab with no popup open, and ends so. It reads
/// of the profile what the screens show, and writes nothing. None asks for a video or shares.
namespace holdout::playtest {

// ---- Getting about (Errands.cpp)

/// Long enough for a popup to open, a carousel to turn or an upgrade to be paid.
void Pause();
/// Waits until the control can be tapped, taps it, and pauses.
void Press(std::string_view target);
/// Throws a `Failure` when the step does not get there, so that a dead control cannot hang a career.
void RepeatUntil(std::string_view what, const std::function<bool()>& done, const std::function<void()>& step);
/// Waits for the flying icons to land, and closes the reward popup if there is one.
void TakeRewards();
/// "Character", "Build", "Home", "Gun" or "Shop".
void OpenTab(std::string_view tab);
/// Brings it up on the home tab.
void Select(const Mission& mission);

// ---- Rewards (Errands.claims.cpp)

/// The sign-in, the seven days and the energy supply.
void ClaimCalendars();
/// The online reward, the finished tasks and their chests.
void ClaimTasks();
void ClaimChests(const Mission& mission);
/// As often as it is free.
void Sweep(const Mission& mission);

// ---- The shop (Errands.shop.cpp)

/// The free diamonds and the offers worth their price, before and after the free refresh.
void BuyOffers();
/// Spends the diamonds on coins if those are short and otherwise on tickets, and the tickets on boxes.
void OpenBoxes();

// ---- Growing stronger (Errands.equipment.cpp)

/// Raises the character, and the gun and the towers that come out strongest, and equips them.
void Improve();
/// The coins that the upgrades for which there are fragments still lack.
int CoinsLacking();
/// Whether more fragments would help: it is the one being raised, or of a rarer quality.
bool IsWanted(GunName gun);
bool IsWanted(TowerName tower);

} // namespace holdout::playtest

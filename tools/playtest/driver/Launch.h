#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/Engine.h"

namespace holdout::playtest {

struct Options {
    std::filesystem::path profile; ///< Empty: the profile lives in memory only.
    std::filesystem::path assets;  ///< Empty: the game's own.
    std::uint64_t seed = 1;
    std::string utc = "2027-01-04T02:00:00"; ///< The wall clock at the start; it then follows the frames.
    Vec2i size{750, 1334};
    bool refuseAds = false; ///< The device's path, with every video closed early.
};

/// Sets the real game up, once per process, and runs the boot scene's first frame.
void Launch(const Options& options = {});
/// Runs on until the boot screen has handed over and no scene change is under way.
void WaitForBoot();
/// Runs on until the overlay of a scene change has cleared.
void WaitForScene();
/// A clean quit.
void Quit();

} // namespace holdout::playtest

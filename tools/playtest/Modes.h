#pragma once

#include <iosfwd>

#include <nlohmann/json.hpp>

#include "playtest/driver/Profiles.h"

/// The program's modes (docs/playtest.md). Each launches the game and answers its last line, whose `ok` decides the
/// exit status.
namespace holdout::playtest {

using Json = nlohmann::ordered_json;

struct CampaignOptions {
    int days = 120;              ///< At most: the career ends when every level is cleared.
    double secondsPerDay = 3600; ///< Of battles, at most.
    /// Where to write the loadouts with which each of `keepLevels` is reached and cleared. Empty: nowhere.
    std::filesystem::path keepFolder;
    std::vector<int> keepLevels{10, 25, 40, 50};
};

/// Answers each command as it comes, and has no last line of its own.
void RunScript(const Options& options, std::istream& commands, std::ostream& answers);
Json RunCheck(const Options& options);
Json RunGallery(const Options& options, const std::filesystem::path& folder, const std::string& only);
/// `onDay` gets each day's record as the day ends.
Json RunCampaign(Options options, const CampaignOptions& campaign, const std::function<void(const Json&)>& onDay);
Json RunMonkey(const Options& options, Stage stage, double minutes);
/// `picture`, unless empty, is where to write the last frame.
Json RunBench(const Options& options, int zombies, const std::string& picture);

/// One line, whatever bytes its texts hold.
inline std::string LineOf(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace holdout::playtest

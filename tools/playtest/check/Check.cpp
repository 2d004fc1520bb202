#include "playtest/Modes.h"
#include "playtest/check/ArtRules.h"
#include "playtest/check/BonusRules.h"
#include "playtest/check/ConfigRules.h"
#include "playtest/check/LevelRules.h"

namespace holdout::playtest {

Json RunCheck(const Options& options) {
    std::vector<std::string> problems;
    // Whatever the loaders have to say counts, warnings included.
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) problems.emplace_back(line);
    });
    Launch(options);
    CheckConfig(problems);
    CheckLevels(problems);
    CheckBonuses(problems);
    CheckArt(problems);
    Log::SetSink({});
    return {{"ok", problems.empty()}, {"problems", problems}};
}

} // namespace holdout::playtest

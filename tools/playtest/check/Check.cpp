#include <set>

#include "framework/AssetJson.h"
#include "playtest/Modes.h"
#include "playtest/check/ArtRules.h"
#include "playtest/check/BonusRules.h"
#include "playtest/check/ConfigRules.h"
#include "playtest/check/LevelRules.h"

namespace holdout::playtest {
namespace {

/// A builder logs the picture or skeleton that it misses. Under an inactive parent nothing that it builds comes alive.
void BuildEveryTemplate() {
    Object& shelf = Object::Create("Shelf");
    shelf.SetActive(false);
    for (const std::string& name : Template::Names()) {
        Log::Guard([&] { Template::Find(name)->Instantiate(&shelf); });
    }
    shelf.Destroy();
}

} // namespace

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
    BuildEveryTemplate();
    std::ranges::copy(UnresolvedResources(), std::back_inserter(problems));
    Log::SetSink({});

    // A malformed file is named by its loader, at each attempt, and again by the rules that miss it.
    std::set<std::string> seen;
    std::erase_if(problems, [&](const std::string& line) { return !seen.insert(line).second; });
    return {{"ok", problems.empty()}, {"problems", problems}};
}

} // namespace holdout::playtest

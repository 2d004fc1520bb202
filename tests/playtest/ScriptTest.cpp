/*
 * Starts the game again and again on one profile through its script mode and checks what the saved
 * keys say after each start. Run() launches in a child process, feeds it commands and reads the
 * answers back from a file in the profile's folder. The order of the runs matters, as each builds
 * on the profile and the date left by the one before.
 */
#include <sstream>

#include "playtest/Modes.h"
#include "support/Child.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace holdout::playtest {
namespace {

using namespace engine::test;

/// Launches of `playtest script` on one profile.
class Launches : public testing::Test {
protected:
    /// The saved keys after the boot and the commands.
    Json Run(const std::string& utc, const std::string& commands = "") {
        const auto launch = [&] {
            // The `state` command comes last, so the final answer, which is the one kept below,
            // carries the saved keys.
            std::istringstream script("wait 6\n" + commands + "\nstate\n");
            std::ofstream answers(_folder.Path() / "answers");
            RunScript({.profile = _folder.Path(), .utc = utc}, script, answers);
        };
        EXPECT_EQ(RunInChild(launch), 0);
        std::istringstream answers(_folder.Read("answers"));
        Json answer;
        for (std::string line; std::getline(answers, line);) {
            answer = Json::parse(line);
            EXPECT_EQ(answer["ok"], true) << line;
        }
        EXPECT_EQ(answer["errors"], 0);
        return answer["prefs"];
    }

private:
    TempFolder _folder;
};

TEST_F(Launches, KeepTheProfileAndFollowTheCalendarForAWeek) {
    EXPECT_EQ(Run("2027-01-04T02:00:00")["GunFragment5"], 5);
    Json saved = Run("2027-01-04T03:00:00", R"(fight
        wait 3
        tap LevelCompletePanel/Confirm
        wait 4
        tap TurorialPanel/GunIcon
        wait 1
        tap GunPanel/MAC10
        wait 1
        drag GunPanel/MAC10 GunPanel/Character
        wait 1
        tap TurorialPanel/Step7
        tap NavigationPanel/Home
        wait 1
        tap HomePanel/StartGame
        wait 2)");
    const int fragments = saved["GunFragment5"], energy = saved["Energy"], cap = saved["Energt_Max"];
    EXPECT_LT(fragments, 5) << "the start pack came again";
    // Energy must be below its cap here, or finding it full at the next start would prove nothing.
    ASSERT_LT(energy, cap);

    saved = Run("2027-01-04T15:59:00");
    EXPECT_EQ(saved["Energy"], cap);
    EXPECT_EQ(saved["GunFragment5"], fragments);
    EXPECT_EQ(saved["PlayDays"], 1);
    // One minute after the last start a new day begins: 16:00 UTC is midnight at UTC+8.
    EXPECT_EQ(Run("2027-01-04T16:00:00")["PlayDays"], 2);

    const auto weeksProgress = [&] {
        int sum = 0;
        for (const int progress : Json::parse(saved["WeekTaskProgress"].get<std::string>())) sum += progress;
        return sum;
    };
    for (int day = 3; day <= 7; ++day) {
        const int before = weeksProgress();
        // Gives 13, 16, 19, 22 and 25 January. The days skipped between them must not count, and
        // progress may drop only on the seventh day played.
        saved = Run(fmt::format("2027-01-{}T02:00:00", 4 + 3 * day));
        EXPECT_EQ(saved["PlayDays"], day);
        EXPECT_EQ(weeksProgress() < before, day == 7) << day;
    }
}

} // namespace
} // namespace holdout::playtest

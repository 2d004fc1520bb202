/*
 * Lets the bot play for long stretches to judge the game's balance. The first test runs a campaign
 * over the opening days and reads its JSON reports and the loadout it saved. The Contest cases
 * instead put on loadouts stored from a career and fight single battles, some of which must be
 * lost and some won. Sanitized builds shorten the campaign and skip the contests.
 */
#include <fstream>

#include "data/PlayerData.h"
#include "playtest/Modes.h"
#include "playtest/bot/Bot.h"
#include "playtest/campaign/Errands.h"
#include "playtest/campaign/Loadout.h"
#include "support/Child.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace holdout::playtest {
namespace {

using enum Difficulty;
using engine::test::kSanitized;

Loadout Read(const std::filesystem::path& file) { return Loadout::FromJson(Json::parse(std::ifstream(file))); }

TEST(Campaign, TheOpeningDaysAreWonAndMakeThePlayerStronger) {
    const engine::test::TempFolder kept;
    std::vector<Json> days;
    // The kept level 1 makes the run write Easy1-reached.json, which is read below as the starting
    // strength.
    const CampaignOptions options{.days = kSanitized ? 1 : 2,
                                  .secondsPerDay = kSanitized ? 800. : 3600.,
                                  .keepFolder = kept.Path(),
                                  .keepLevels = {1}};
    const Json summary = RunCampaign({}, options, [&](const Json& day) { days.push_back(day); });
    EXPECT_EQ(summary["ok"], true) << summary;
    ASSERT_EQ(std::ssize(days), options.days);

    const Loadout start = Read(kept.Path() / "Easy1-reached.json");
    EXPECT_EQ(start.gun, PlayerData::kStartPackGun);
    float power = start.Power();
    for (const Json& day : days) {
        double seconds = 0;
        for (const Json& battle : day["battles"]) seconds += battle["seconds"].get<double>();
        EXPECT_LE(seconds, options.secondsPerDay);
        // The exchange returns the previous power and stores this day's, so each day must beat the
        // one before it, and the first day must beat the starting loadout.
        EXPECT_GT(day["power"], std::exchange(power, day["power"].get<float>())) << day;
    }
    for (int level = 1; level <= (kSanitized ? 2 : 3); ++level) {
        // Slot 0 must hold a won level 1, slot 1 a won level 2 and so on, so a lost try among
        // these fails the test.
        const Json& battle = days[0]["battles"].at(level - 1);
        EXPECT_TRUE(battle["level"] == level && battle["won"] == true) << battle;
    }
    // A sanitized run has a single day, so days[1] below would not exist.
    if (kSanitized) return;
    EXPECT_GE(days[0]["cleared"]["Easy"], 8);
    EXPECT_NE(days[1]["cleared"], days[0]["cleared"]);
    EXPECT_TRUE(PlayerData::IsDayClaimed(2) && PlayerData::IsSevenDayClaimed(2) && PlayerData::onlineRewardClaimed);
    EXPECT_GE(PlayerData::GetActivity(true), 60);
    EXPECT_GT(PlayerData::treasureBoxLevel, 1);
}

/// Battles with the loadouts of a whole career; docs/balance.md says how to renew them.
class Contest : public GameTest {
protected:
    void SetUp() override {
        // The skip returns before the launch, but googletest still runs TearDown afterwards.
        if (kSanitized) GTEST_SKIP() << "a question of balance, and hours of play";
        LaunchAt(Stage::Beginner);
    }

    void TearDown() override {
        // No warning may mention 对象池, the object pool, even after long battles. The log is read
        // before the base class tears down.
        EXPECT_THAT(log.warnings, testing::Each(testing::Not(testing::HasSubstr("对象池"))));
        GameTest::TearDown();
    }

    static void Wear(const Mission& mission, std::string_view moment) {
        const auto folder = std::filesystem::path(HOLDOUT_LOADOUT_DIR);
        // A Mission of level 25 on Easy with the moment "cleared" reads Easy25-cleared.json.
        const Loadout loadout = Read(folder / fmt::format("{}{}-{}.json", mission.difficulty, mission.level, moment));
        PlayerData::playerLevel = loadout.character;
        // Levels are written before the gun or tower is equipped, so that equipping already finds
        // them.
        PlayerData::gunLevels[loadout.gun] = loadout.gunLevel;
        PlayerData::SetEqualmentWeapon(loadout.gun);
        for (const auto& [tower, level] : loadout.towers) {
            PlayerData::towerLevels[tower] = level;
            PlayerData::SetEquippedTower(tower);
        }
    }

    static bool Wins(const Mission& mission, bool (*play)()) {
        StartBattle(mission.Name(), mission.difficulty);
        const bool won = play();
        // Victory and defeat end on different panels. Confirming the right one and waiting for the
        // scene lets the next battle start from the same place.
        Press(won ? "LevelCompletePanel/Confirm" : "LevelFailedPanel/Confirm");
        WaitForScene();
        return won;
    }
};

TEST_F(Contest, StandingStillLosesWithWhatTheCareerHadByThen) {
    for (const int level : {10, 25, 40}) {
        // Uses what the career had on arriving at the level, so a loss shows that the equipment
        // alone does not win it.
        Wear({level}, "reached");
        EXPECT_FALSE(Wins({level}, StandStill)) << "level " << level;
    }
}

TEST_F(Contest, TheStartingGunsLoseLevel15) {
    EXPECT_FALSE(Wins({15}, Fight));
    // The first try uses the gun a Beginner starts with; the second uses the start pack's gun,
    // raised to level 1.
    PlayerData::gunLevels[PlayerData::kStartPackGun] = 1;
    PlayerData::SetEqualmentWeapon(PlayerData::kStartPackGun);
    EXPECT_FALSE(Wins({15}, Fight));
}

TEST_F(Contest, LateLevelsAreWonWithWhatTheCareerWonThem) {
    // These are close fights: the career may have needed several tries too.
    constexpr int kTries = 6;
    for (const Mission mission : {Mission{25, Easy}, {50, Easy}, {40, Normal}, {50, Hard}}) {
        Wear(mission, "cleared");
        // Counts defeats: a win at the first try leaves 0, while six defeats give 6 and fail the
        // check.
        int tries = 0;
        while (tries < kTries && !Wins(mission, Fight)) ++tries;
        EXPECT_LT(tries, kTries) << "level " << mission.level << " on " << ToString(mission.difficulty);
    }
}

} // namespace
} // namespace holdout::playtest

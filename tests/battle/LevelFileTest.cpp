/*
 * Loads a small level drawn as text and checks both the data that comes out and the way mistakes
 * are reported. The fixture points the assets at a temporary folder, `Write` puts the sample there
 * as level 1, and `LoadLevelFile(1)` reads it back. Malformed text must end in a logged error, so
 * those tests spoil the text; a level that loads but breaks a rule is reported through the list of
 * `CheckLevelRules`, so those tests spoil a loaded copy.
 */
#include <gmock/gmock.h>

#include "battle/map/LevelFile.h"
#include "battle/map/Levels.h"
#include "data/GameConfig.h"
#include "engine/storage/Assets.h"
#include "playtest/check/LevelRules.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using namespace Qovi::Game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Columns count from 0 at the left and rows from 0 at the top: '@' is cell (4,4), the digit 1 is
// (4,0) and block B has its anchor at (6,3). The tests rely on these exact cells and pieces of
// text.
constexpr std::string_view kLevel = R"({
  "silver": 80,
  "map": [
    "o o o = 1 = . #",
    "o o . = = = . .",
    ". . . c c = . .",
    ". A A = = = B B",
    ". A A = @ = B B",
    ". . . = = = . t"
  ],
  "props": {"c": "car"},
  "rounds": [
    {"cells": {"A": "Turret"}, "waves": [{"from": 1, "zombies": "普通僵尸*2 胖僵尸"}]},
    {"health": 1.5, "cells": {"B": "Trap"}, "waves": [
      {"at": 0, "from": 1, "every": 2, "silver": 30, "zombies": "双头僵尸*3"},
      {"at": 9, "from": 1, "zombies": "冲刺僵尸"}]}
  ]
})";

/// The game's assets, but with the level files that a test writes.
class LevelFileTest : public testing::Test {
protected:
    // The link comes first, while Assets::Folder() still gives the folder that holds the config.
    LevelFileTest() {
        std::filesystem::create_directory_symlink(Assets::Folder() / "config", folder.Path() / "config");
        Assets::SetFolder(folder.Path());
    }

    /// Writes the sample as level 1, with one piece of its text replaced.
    void Write(std::string_view piece = {}, std::string_view replacement = {}) {
        // The first occurrence is replaced. With the defaults, find gives 0 and nothing changes; a
        // piece that is not in the sample gives npos, and replace then throws instead of letting a
        // case run on unspoiled text.
        std::string text(kLevel);
        folder.Write(LevelFileName(1), text.replace(text.find(piece), piece.size(), replacement));
    }

    test::TempFolder folder;
    test::LogCapture log;
};

TEST_F(LevelFileTest, ReadsTheDrawingAndTheRounds) {
    Write();
    const LevelMap level = LoadLevelFile(1).value();
    const LevelData& data = level.data;
    EXPECT_EQ(data.mapSize, Vec2i(8, 6));
    EXPECT_EQ(data.playerSpawnPos, Vec2i(4, 4));
    // The first round states no health and gets 1.
    EXPECT_THAT(data.roundHealthAddBuffs, ElementsAre(1, 1.5f));
    EXPECT_EQ(data.roundDatas[1].mapTowerDatas[0].anchorPosition, Vec2i(6, 3));
    EXPECT_EQ(data.roundDatas[1].mapTowerDatas[0].towerType, TowerType::Trap);
    EXPECT_EQ(data.roundDatas[0].waveDatas[0].spawnPos, Vec2i(4, 0));
    EXPECT_THAT(data.roundDatas[0].waveDatas[0].zombies,
                ElementsAre(ZombieName::普通僵尸, ZombieName::普通僵尸, ZombieName::胖僵尸));

    std::vector<std::string> obstacles;
    for (const ObstacleData& o : data.obstacleDatas) {
        obstacles.push_back(
            fmt::format("{} {},{} {}", o.shapeDefinitionId, o.anchorPosition.x, o.anchorPosition.y, o.obstacleId));
    }
    // The five 'o' cells become one 2x2 block and a single cell left over at (2,0). Shapes are
    // rows by columns, so the two c's side by side make 1x2.
    EXPECT_THAT(obstacles,
                testing::UnorderedElementsAre("2x2 0,0 ", "1x1 2,0 ", "1x1 7,0 wall", "1x1 7,5 tree", "1x2 3,2 car"));
    // The whole three columns, under the spawn point, the car and the start too, and nothing beside them.
    EXPECT_EQ(level.road.size(), 18);
    EXPECT_TRUE(std::ranges::all_of(level.road, [](Vec2i cell) { return cell.x >= 3 && cell.x <= 5; }));
}

// A case spoils one piece and expects exactly one error, which names the file and the entry. Rows,
// columns, rounds and waves count from 0.
TEST_F(LevelFileTest, AMalformedFileIsReportedByEntryAndCountsAsMissing) {
    const struct {
        std::string_view piece, replacement, report;
    } cases[] = {
        {"o o . = = = . .", "o o . = = =", "map[1]: has 6 cells"},
        {"= @ =", "= = =", "map: the map must show '@' once"},
        {". t", ". ?", "map[5]: '?' in column 7 means nothing"},
        {". t", ". 2", "'2' in column 7 is used by no wave"},
        {"c c =", "c = =", "map[2]: 'c' in column 3 leaves no room"},
        {"\"car\"", "\"tank\"", "props.c"},
        {"= @ = B B", "= @ = B .", "rounds[1].cells.B"},
        {"\"B\": \"Trap\"", "", "'B' in column 6 is opened by no round"},
        {"\"B\": \"Trap\"", "\"A\": \"Trap\"", "rounds[1].cells.A: an earlier round"},
        {"胖僵尸", "瘦僵尸", "rounds[0].waves[0].zombies: unknown name"},
        {"*3", "*x", "rounds[1].waves[0].zombies"},
        {"9, \"from\": 1", "9, \"from\": 4", "rounds[1].waves[1].from"},
        {"every", "evry", "rounds[1].waves[0].evry: unknown field"},
    };
    for (const auto& [piece, replacement, report] : cases) {
        log.errors.clear();
        Write(piece, replacement);
        EXPECT_FALSE(LoadLevelFile(1)) << report;
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("levels/level01.json"), HasSubstr(report))));
    }
}

TEST_F(LevelFileTest, AMapTemplateReadsItsFileOnlyWhenAsked) {
    // Registering before the file is written shows that the later count of 2 comes from reading at
    // the time of the question. Level 2 has no file in the temporary folder and counts as 0, like
    // a null template.
    RegisterMapTemplates();
    Write();
    EXPECT_EQ(LevelRoundCount(Template::Find("Map/level01")), 2);
    EXPECT_EQ(LevelRoundCount(Template::Find("Map/level02")), 0);
    EXPECT_EQ(LevelRoundCount(nullptr), 0);
}

void Block(LevelData& level, std::initializer_list<Vec2i> cells) {
    for (const Vec2i cell : cells) level.obstacleDatas.push_back({cell, "1x1"});
}

TEST_F(LevelFileTest, EveryBreachOfTheRulesIsListed) {
    Write();
    const LevelData sound = LoadLevelFile(1).value().data;
    const auto check = [](const LevelData& level) {
        std::vector<std::string> problems;
        CheckLevelRules("file", level, *GameConfig::PoolConfig(), problems);
        return problems;
    };
    // Without this, a case below could pass on a problem that the sample had from the start.
    EXPECT_THAT(check(sound), IsEmpty());

    using L = LevelData&;
    const std::pair<std::string_view, void (*)(L)> cases[] = {
        {"map: the start", [](L l) { Block(l, {l.playerSpawnPos}); }},
        {"map: there is no shape", [](L l) { l.obstacleDatas[0].shapeDefinitionId = "9x9"; }},
        {"rounds: totalRoundCount", [](L l) { ++l.totalRoundCount; }},
        {"rounds[1]: has no health", [](L l) { l.roundHealthAddBuffs.pop_back(); }},
        {"rounds[0]: has no zombie", [](L l) { l.roundDatas[0].waveDatas[0].zombies.clear(); }},
        {"rounds[1]: opens no", [](L l) { l.roundDatas[1].mapTowerDatas.clear(); }},
        {"rounds[1]: its waves are out of order", [](L l) { l.roundDatas[1].waveDatas[0].spawnTime = 10; }},
        {"waves[0]: its zombies cannot reach",
         [](L l) {
             // The spawn point (4,0) is closed on the left, on the right and below; above it is
             // the map's edge.
             Block(l, {{3, 0}, {5, 0}, {4, 1}});
         }},
        {"cells.A: is not 2 by 2", [](L l) { l.roundDatas[0].mapTowerDatas[0].shapeDefinitionId = "1x2"; }},
        {"cells.A: overlaps an obstacle",
         [](L l) {
             Block(l, {{2, 4}});
         }},
        {"cells.B: overlaps another",
         [](L l) {
             // B would cover (2,4) to (3,5) and so share (2,4) with A.
             l.roundDatas[1].mapTowerDatas[0].anchorPosition = {2, 4};
         }},
        {"cells.B: the character cannot",
         [](L l) {
             // Closes B above and on the left; below, (6,5) joins the tree at (7,5), and on the
             // right is the map's edge.
             Block(l, {{6, 2}, {7, 2}, {5, 3}, {5, 4}, {6, 5}});
         }},
        {"cells.A: has no free side",
         [](L l) {
             // Blocks one of the two cells on each side of A, such as (1,2) but not (2,2): a
             // half-open side does not count as free.
             Block(l, {{1, 2}, {1, 5}, {0, 3}, {3, 3}});
         }},
        {"cells.B: its pad tries Right, outside",
         [](L l) {
             // One cell is blocked above and one on the left, and the tree blocks one below, which
             // leaves the right side, beyond the map.
             Block(l, {{7, 2}, {5, 3}});
         }},
        {"of the pool 普通僵尸", [](L l) { l.roundDatas[0].waveDatas[0].zombies.assign(601, ZombieName::双头僵尸); }},
        {"buys every tower", [](L l) { l.roundDatas[0].waveDatas[0].rewardMoney = 1000; }},
        {"silver: the tutorial", [](L l) { l.levelName = LevelName::教程关, l.initialMoney = 10; }},
    };
    for (const auto& [report, spoil] : cases) {
        // A fresh copy, so that no case inherits the damage of the one before.
        LevelData level = sound;
        spoil(level);
        // One change may break several rules at once, so other problems may stand beside the
        // expected one.
        EXPECT_THAT(check(level), testing::Contains(HasSubstr(report)));
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(LevelsTest, TheLevelsThatExistKeepTheRules) {
    std::vector<std::string> problems;
    CheckLevels(problems);
    EXPECT_THAT(problems, IsEmpty());
    EXPECT_TRUE(LoadLevelFile(0));
}

} // namespace
} // namespace holdout

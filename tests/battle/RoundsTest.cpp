/*
 * Plays whole battles in the game scene and checks waves, pay, drops, building, upgrades and
 * walls. A test fills `level` first, because `Begin` registers it as the map and loads the scene;
 * `map` is set at the end of `Begin` and is unusable before. After that, `Wait` lets time pass
 * while the helpers call waves, kill zombies, close the offer or place the character. Timings are
 * chosen to fall between events, so small changes to game delays can shift several tests.
 */
#include "battle/control/GameManager.h"
#include "battle/control/MapManager.h"
#include "battle/control/TowerManager.h"
#include "battle/map/Levels.h"
#include "battle/map/TowerCell.h"
#include "battle/screens/GamePanel.h"
#include "battle/screens/OneOutOfThreePanel.h"
#include "battle/units/Collision.h"
#include "battle/units/DefenseTowerBase.h"
#include "battle/units/PlayerController.h"
#include "battle/units/ZombieBase.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/nav/PathGrid.h"
#include "engine/scene/Scenes.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

using namespace Qovi::Game;
using testing::HasSubstr;

constexpr ZombieName kNormal = ZombieName::普通僵尸;

/// Battles on a field so long that a zombie takes half a minute to come within the gun's range.
class RoundsTest : public GameTest {
protected:
    // The first zombie comes one interval after the wave's time, so a wave at 5 spawns at 6.5 and
    // 8 seconds into the round.
    static WaveData Wave(int zombies, float time = 0, float reward = 0) {
        return {.spawnPos = {3, 0},
                .zombies = std::vector(zombies, kNormal),
                .rewardMoney = reward,
                .spawnInterval = 1.5f,
                .spawnTime = time};
    }

    // Row 50 lies near the character's start in row 58 and far from the spawn point in row 0, so
    // zombies do not interfere with building.
    static MapTowerData Cell(TowerType type, Vec2i anchor = {2, 50}) {
        return {.anchorPosition = anchor, .shapeDefinitionId = "2x2", .towerType = type};
    }

    // The map and the current level have to be in place before the scene loads, and the manager is
    // fetched after a frame in the new scene.
    void Begin(std::vector<RoundData> rounds) {
        level.roundDatas = std::move(rounds);
        LaunchAt(Stage::Beginner);
        RegisterMap("Map/level01", level);
        PlayerData::SetCurrentLevel(LevelName::第一关);
        UIManager::Instance()->OpenPanel<GamePanel>(false);
        Scenes::Load("Game");
        Frame();
        map = MapManager::I();
    }

    static std::vector<Object*> Zombies() {
        std::vector<Object*> found;
        Object::FindAllWithTag(Tags::kEnemy, found);
        return found;
    }

    static void KillAll() {
        for (Object* zombie : Zombies()) zombie->Get<ZombieBase>()->TakeDamage(1e6f);
    }

    /// Plays a round of one zombie for each wave, up to the landing of its silver.
    void WinRound() {
        // A called wave spawns after about 1.5 seconds, so three are enough for one zombie from
        // each wave that starts at once.
        map->SkipWaitTime();
        Wait(3);
        KillAll();
        Wait(1);
    }

    static void DismissOffer() {
        UIManager::Instance()->ClosePanel<OneOutOfThreePanel>();
        // Lets the battle's time run at normal speed again.
        Time::SetScale(1);
    }

    // Goes back to the start for a moment first, which breaks a hold that is under way. Calling
    // this twice on the same spot therefore means two separate holds.
    void StandOn(const Component& spot, double seconds) const {
        Object& character = PlayerController::I()->GetObject();
        character.SetPosition(map->GetWorldPos2D(level.playerSpawnPos));
        Wait(0.1);
        character.SetPosition(spot.GetObject().Position());
        Wait(seconds);
    }

    LevelData level{.mapSize = {6, 60}, .playerSpawnPos = {3, 58}};
    Ref<MapManager> map;
};

TEST_F(RoundsTest, WavesWaitAMinuteAndThenSpawnOneIntervalApart) {
    // The first wave has no zombie and must neither spawn nor delay the second.
    Begin({{{}, {Wave(0), Wave(2, 5)}}});
    EventSpy started(GameEvents::OnCurRoundStarted);
    Wait(59.8);
    EXPECT_EQ(started.count, 0);
    // The round starts at 60. The checks fall at 60.4, 66.3, 66.9, 68.4 and 73.4, around the
    // spawns at 66.5 and 68.
    for (const auto& [seconds, zombies] : {std::pair{0.6, 0}, {5.9, 0}, {0.6, 1}, {1.5, 2}, {5, 2}}) {
        Wait(seconds);
        EXPECT_EQ(started.count, 1);
        EXPECT_EQ(Zombies().size(), zombies);
    }
}

TEST_F(RoundsTest, CallingTheWavesKeepsTheirSpacingAndClearsTheMarkers) {
    Begin({{{}, {Wave(1, 4), Wave(1, 9)}}});
    const Object& markers = *GameManager::I()->enemyIndicatorRoot;
    ASSERT_EQ(markers.ChildCount(), 2);
    EXPECT_EQ(markers.Child(0)->Position(), map->GetWorldPos2D({3, 0}));
    EXPECT_GT(Distance(markers.Child(0)->Position(), markers.Child(1)->Position()), 1) << "they cover one another";

    Wait(50);
    map->SkipWaitTime();
    // Calling moves the first wave from 4 to now, and the second keeps its distance of 5: spawns
    // at 1.5 and 6.5 seconds. The last 20 seconds run past the end of the original minute, which
    // must not start the waves again.
    for (const auto& [seconds, zombies] : {std::pair{2.0, 1}, {4.2, 1}, {0.8, 2}, {20, 2}}) {
        Wait(seconds);
        EXPECT_EQ(Zombies().size(), zombies);
    }
    EXPECT_EQ(markers.ChildCount(), 0);
}

TEST_F(RoundsTest, EachRoundPaysAndOffersABonusAndTheLastCompletesTheLevel) {
    Begin({{{}, {Wave(1, 0, 10.5f), Wave(1, 0, 10.5f)}}, {{}, {Wave(1, 0, 5)}}});
    EventSpy complete(GameEvents::OnLevelComplete);
    WinRound();
    // Two payments of 10.5 make 21; cutting each to a whole number would give 20.
    EXPECT_EQ(map->CurrentCoin(), 21);
    EXPECT_TRUE(IsOpen("OneOutOfThreePanel"));
    EXPECT_EQ(map->CurrentRoundHealthAddBuffs(), 1) << "for want of an entry";
    DismissOffer();

    WinRound();
    EXPECT_EQ(map->CurrentCoin(), 26);
    EXPECT_EQ(complete.count, 1);
    EXPECT_TRUE(IsOpen("LevelCompletePanel"));
    // The last round opens no offer.
    EXPECT_FALSE(IsOpen("OneOutOfThreePanel"));
    EXPECT_TRUE(PlayerData::IsLevelCompleted(LevelName::第一关, Difficulty::Easy, PassLevelType::进度100));
    // Two zombies in the first round and one in the second.
    EXPECT_EQ(PlayerData::GetTaskProgress(PlayerData::GetTaskIdByType(TaskType::击杀怪物, true), true), 3);
}

TEST_F(RoundsTest, AZombieThatFailsToSpawnDoesNotHoldUpTheRound) {
    Begin({{{}, {Wave(1)}}, {{}, {Wave(1)}}});
    // After Begin, so that the battle starts as usual and the spawn itself fails.
    GameConfig::zombieDatas.erase(kNormal);
    WinRound();
    // Rounds count from 0: the second one is up although no zombie was there to kill.
    EXPECT_EQ(map->CurrentRound(), 1);
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(HasSubstr("未找到僵尸数据")));
}

TEST_F(RoundsTest, ADefeatRecordsTheRoundsClearedEvenIfThePlayerLeavesWhileSilverFlies) {
    Begin({{{}, {Wave(1)}}, {{}, {Wave(1)}}});
    WinRound();
    DismissOffer();
    map->SkipWaitTime();
    Wait(2);
    KillAll();
    // Dies in the same moment as the last zombie, before the silver lands, so the second round is
    // not won and one cleared round is recorded.
    PlayerController::I()->Die();
    Away(5);
    Wait(2);
    EXPECT_TRUE(IsOpen("LevelFailedPanel"));
    EXPECT_FALSE(IsOpen("LevelCompletePanel"));
    EXPECT_EQ(PlayerData::levelHighestRound[PlayerData::GetLevelRoundKey(LevelName::第一关, Difficulty::Easy)], 1);
}

TEST_F(RoundsTest, DropsAreRolledOneByOneAndTheClearAddsItsFragments) {
    Begin({{{}, {Wave(1)}}});
    GameManager& game = *GameManager::I();
    // A drop gives its amount and then its chance: 7 gold for certain, 9 diamonds at no chance,
    // and 2 blue fragments for certain. The manager keeps a pointer to this config, which must
    // outlive the calls below.
    const DifficultyConfig config{
        .rewardConfigs = {{.rewardType = RewardType::碎片, .greenFragments = 3, .goldFragments = 1}},
        .zombieDrops = {{RewardType::金币, {}, 7, 1},
                        {RewardType::钻石, {}, 9, 0},
                        {RewardType::碎片, {{Quality::Blue, 1}}, 2, 1}}};
    game.difficultyConfig = &config;
    // Sums guns and towers, so the test does not depend on which of them a fragment was rolled
    // for.
    const auto fragments = [&] {
        int sum = 0;
        for (const auto& [name, count] : game.gunFragmentDictionary) sum += count;
        for (const auto& [name, count] : game.towerFragmentDictionary) sum += count;
        return sum;
    };

    EXPECT_TRUE(game.ProcessZombieDrop(Vec2(0)));
    game.AddReward(RewardType::金币, -5);
    // The negative reward is ignored and does not reduce the 7.
    EXPECT_EQ(game.rewardDictionary.at(RewardType::金币), 7);
    EXPECT_EQ(game.rewardDictionary.at(RewardType::钻石), 0);
    EXPECT_EQ(fragments(), 2);
    game.GetLevelcompleteReward();
    // 2 from the drop plus 3 green and 1 gold for the clear.
    EXPECT_EQ(fragments(), 6);
}

TEST_F(RoundsTest, BuildingTakesThePriceAndAnUnbrokenHold) {
    Begin({{{Cell(TowerType::Turret)}, {Wave(1)}}});
    const TowerCell& cell = *map->TowerCells()[0];
    // One silver short, so standing on the cell must not even start the progress.
    map->AddCoin(cell.Data()->cost - 1);
    StandOn(cell, 2);
    EXPECT_EQ(cell._srProgress->size.y, 0);

    map->AddCoin(1);
    StandOn(cell, 1.4);
    EXPECT_GT(cell._srProgress->size.y, 0.8f);
    // The second hold starts from nothing: 2.8 seconds in two parts do not build, while one more
    // second makes an unbroken 2.4 and does.
    StandOn(cell, 1.4);
    EXPECT_TRUE(cell.CanBuild());
    Wait(1);
    EXPECT_EQ(map->CurrentCoin(), 0);
    EXPECT_EQ(TowerManager::I()->StandingTowerCount(), 1);
}

TEST_F(RoundsTest, APadSellsTwoLevelsBetweenWavesAndThenGoes) {
    level.initialMoney = 1000;
    // These block one cell above the tower cell and one below it, and the pad ends up on the left.
    level.obstacleDatas = {{{2, 49}, "1x1"}, {{3, 52}, "1x1"}};
    Begin({{{Cell(TowerType::Turret)}, {Wave(1)}}, {{}, {Wave(1)}}});
    const TowerCell& cell = *map->TowerCells()[0];
    const TowerUpgradeCell& pad = *cell.Pad();
    EXPECT_EQ(pad.GetObject().Position(), cell.GetObject().Position() - Vec2(1.5f, 0));
    StandOn(cell, 2.5);
    StandOn(pad, 2.2);
    EXPECT_EQ(cell.CurrentLevel(), 2);

    // Leaves a hold half done when the waves are called. The character stays on the pad through
    // the round, yet nothing is sold and the progress goes back.
    StandOn(pad, 1);
    WinRound();
    EXPECT_EQ(cell.CurrentLevel(), 2);
    EXPECT_LT(pad._srProgress->size.y, 0.2f) << "the interrupted hold still shows";
    DismissOffer();
    // Without stepping off, the hold starts afresh once the round is over and buys the third
    // level.
    Wait(2.5);
    EXPECT_EQ(cell.CurrentLevel(), 3);
    EXPECT_FALSE(pad.GetObject().ActiveInHierarchy());
    const TowerCellData& prices = *cell.Data();
    // The waves pay nothing here, so the three prices account for the whole difference.
    EXPECT_EQ(map->CurrentCoin(), 1000 - prices.cost - prices.upgradeTo2LevelPrice - prices.upgradeTo3LevelPrice);
}

TEST_F(RoundsTest, AWallClosesTheWayUntilItFallsAndReturnsWithTheNextRound) {
    level.initialMoney = 1000;
    // The obstacles fill columns 0, 1, 4 and 5 of rows 50 and 51. The tower cell covers the gap in
    // columns 2 and 3, so a wall there closes the field from side to side.
    level.obstacleDatas = {{{0, 50}, "2x2"}, {{4, 50}, "2x2"}};
    Begin({{{Cell(TowerType::Defense)}, {Wave(1)}}, {{}, {Wave(1)}}});
    const Vec2 north = map->GetWorldPos2D({3, 0}), south = map->GetWorldPos2D({3, 58});
    const auto wayIsOpen = [&] { return PathGrid::Active()->PathExists(north, south); };
    EXPECT_TRUE(wayIsOpen());

    const TowerCell& cell = *map->TowerCells()[0];
    StandOn(cell, 3);
    EXPECT_FALSE(wayIsOpen());
    const Vec2 character = PlayerController::I()->GetObject().Position();
    // The character stood on the cell while the wall was built and must have been moved out of it.
    EXPECT_GT(std::abs(character.y - cell.GetObject().Position().y), 1) << "the character is shut in";

    IDamageable* wall = TowerManager::I()->GetNearestBlockingTower(north);
    ASSERT_TRUE(wall);
    wall->TakeDamage(1e6f);
    EXPECT_TRUE(wayIsOpen());
    EXPECT_FALSE(TowerManager::I()->GetNearestBlockingTower(north));
    // A point off the centre of an obstacle's cell: the fall of the wall must open the wall's
    // cells and leave the obstacle closed.
    const Vec2 inObstacle = map->GetWorldPos2D({1, 50}) + Vec2(0.25f, -0.25f);
    EXPECT_NE(PathGrid::Active()->NearestWalkable(inObstacle)->point, inObstacle);

    WinRound();
    DismissOffer();
    // The new round puts the fallen wall back without a new purchase.
    Wait(1);
    EXPECT_FALSE(wayIsOpen());
}

TEST_F(RoundsTest, ZombiesAreSentToTheNearestWallThatTheyCanReach) {
    // Closes rows 20 and 21 across all six columns.
    level.obstacleDatas = {{{0, 20}, "2x2"}, {{2, 20}, "2x2"}, {{4, 20}, "2x2"}};
    Begin({{{}, {Wave(1)}}});
    const auto build = [&](int row) { return map->BuildTower(TowerType::Defense, map->GetWorldPos2D({3, row})); };
    build(3);
    const TowerBase* nearest = build(10);
    build(24);
    Wait(1);
    // From row 19 the wall in row 24 is nearest at 5 rows, but it lies behind the barrier. Of the
    // reachable ones, row 10 is 9 rows away and row 3 is 16.
    EXPECT_EQ(TowerManager::I()->GetNearestBlockingTower(map->GetWorldPos2D({3, 19})),
              nearest->GetObject().Get<IDamageable>());
}

} // namespace
} // namespace holdout::playtest

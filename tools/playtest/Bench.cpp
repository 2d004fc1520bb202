/*
 * Measures what a frame of battle costs with a crowd of a given size. RunBench starts a battle on
 * a map made here, fills it with zombies and turrets, and then times frame after frame while Walk
 * leads the character round a circle. The same crowd description also goes to
 * Physics::MeasureBareCrowd, whose result is reported beside the game's own; obstacles, starts and
 * speed are shared, so that the two figures can be compared.
 */
#include <chrono>
#include <numeric>

#include "allocations/Allocations.h"
#include "battle/control/MapManager.h"
#include "battle/map/Levels.h"
#include "battle/units/Collision.h"
#include "battle/units/PlayerController.h"
#include "battle/units/Pooled.h"
#include "battle/units/ZombieBase.h"
#include "data/GameConfig.h"
#include "engine/physics/BareCrowd.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "playtest/Modes.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Profiles.h"

namespace holdout::playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Vec2i kMapSize{20, 30};
// Must match the 2x2 shape that DescribeMap names.
constexpr Vec2 kObstacleSize{2, 2};
constexpr float kCircleRadius = 5, kLapSeconds = 10;
constexpr int kTurrets = 8;

/// Four rows of three, clear of the character's circle.
std::vector<Vec2i> ObstacleAnchors() {
    std::vector<Vec2i> anchors;
    for (const int row : {2, 6, 22, 26}) {
        for (const int column : {3, 9, 15}) anchors.emplace_back(column, row);
    }
    return anchors;
}

// A quarter of a lap, 2.5 seconds, gives 90 degrees.
Vec2 OnCircle(float seconds) { return Direction(360 * seconds / kLapSeconds) * kCircleRadius; }

Physics::BareCrowd DescribeCrowd(int zombies) {
    Physics::BareCrowd crowd{.target = OnCircle};
    for (const Vec2i anchor : ObstacleAnchors()) {
        // Anchors count cells from a corner of the map, while positions count from its middle with
        // y flipped. The 1 added is half the obstacle's size: anchor (3, 2) gives (3 + 1 - 10, 15
        // - 2 - 1) = (-6, 12).
        const Vec2 center = (Vec2(anchor) + 1.f - Vec2(kMapSize) / 2.f) * Vec2(1, -1);
        crowd.obstacles.push_back(Rect::Around(center, kObstacleSize));
    }
    // A fixed seed, so that runs with the same number of zombies begin alike.
    RandomStream random(1);
    const Vec2 half = Vec2(kMapSize) / 2.f - 0.5f;
    while (std::ssize(crowd.starts) < zombies) {
        const Vec2 start{random.Float(-half.x, half.x), random.Float(-half.y, half.y)};
        // A start is drawn again if it lies within the crowd's radius of an obstacle; the distance
        // between starts is not checked.
        const auto covers = [&](const Rect& obstacle) { return obstacle.Grown(crowd.radius).Contains(start); };
        if (std::ranges::none_of(crowd.obstacles, covers)) crowd.starts.push_back(start);
    }
    return crowd;
}

Qovi::Game::LevelData DescribeMap() {
    Qovi::Game::LevelData level{
        .mapSize = kMapSize, .playerSpawnPos = {15, 15}, .totalRoundCount = 1, .roundHealthAddBuffs = {1}};
    for (const Vec2i anchor : ObstacleAnchors())
        level.obstacleDatas.push_back({.anchorPosition = anchor, .shapeDefinitionId = "2x2"});
    // The round's own wave is not due before the measuring is over.
    level.roundDatas.push_back({.mapTowerDatas = {{.anchorPosition = {1, 12},
                                                   .shapeDefinitionId = "2x2",
                                                   .sprite = Sprite::Get("cells/turret"),
                                                   .towerType = TowerType::Turret}},
                                .waveDatas = {{.zombies = {ZombieName::普通僵尸}, .spawnInterval = 1}}});
    return level;
}

void Populate(const Physics::BareCrowd& crowd) {
    // A copy, so that the changes below do not reach the shared config.
    ZombieData kind = *GameConfig::GetZombieData(ZombieName::普通僵尸);
    // High, since a zombie shot dead by the turrets would make the result not ok.
    kind.hp = 1e7f;
    kind.speed = crowd.speed;
    for (const Vec2 start : crowd.starts) {
        auto* zombie = TakeFromPool<ZombieBase>(PoolName::普通僵尸);
        if (!zombie) throw Failure("the pool does not hold {} zombies", crowd.starts.size());
        zombie->GetObject().SetPosition(start);
        zombie->Init(kind, 1);
    }
    // The turrets stand 45 degrees apart and 3 units from the middle, inside the character's
    // circle of 5.
    for (int turret = 0; turret < kTurrets; ++turret) {
        MapManager::I()->BuildTower(TowerType::Turret, Direction(360.f * static_cast<float>(turret) / kTurrets) * 3.f);
    }
}

/// Walks the character round its circle, whatever crowd is in the way, and heals it.
void Walk(int frame) {
    const Ref player = PlayerController::I();
    player->ResetHealth();
    const float seconds = static_cast<float>(frame) * kFrameSeconds;
    player->GetObject().SetPosition(OnCircle(seconds));
    // Points the stick towards the place 0.3 seconds ahead, about 11 degrees further round.
    Stick(Normalized(OnCircle(seconds + 0.3f) - OnCircle(seconds)));
}

} // namespace

Json RunBench(const Options& options, int zombies, const std::string& picture) {
    LaunchAt(Stage::Beginner, options);
    RegisterMap("Map/level01", DescribeMap());
    StartBattle(LevelName::第一关);
    const Physics::BareCrowd crowd = DescribeCrowd(zombies);
    Populate(crowd);

    std::vector<double> milliseconds;
    milliseconds.reserve(crowd.measuredFrames);
    std::size_t allocations = 0;
    int drawCalls = 0;
    for (int frame = 0; frame < crowd.warmUpFrames + crowd.measuredFrames; ++frame) {
        Walk(frame);
        // The allocations counted run from here past Screen::Draw, while the time covers Frame
        // alone.
        const std::size_t allocationsBefore = test::AllocationCount();
        const auto start = Clock::now();
        Frame();
        const std::chrono::duration<double, std::milli> logic = Clock::now() - start;
        if (!Screen::Draw()) throw Failure("nothing can be drawn");
        // Warm-up frames run in full but go unrecorded, so first-time costs stay out of the
        // figures.
        if (frame < crowd.warmUpFrames) continue;
        allocations += test::AllocationCount() - allocationsBefore;
        milliseconds.push_back(logic.count());
        drawCalls = std::max(drawCalls, Screen::DrawCalls());
    }
    if (!picture.empty()) Screen::SavePicture(picture);

    std::vector<Object*> alive;
    Object::FindAllWithTag(Tags::kEnemy, alive);
    // The percentile below needs the order: of 1000 frames it takes index 990, which 9 frames
    // follow.
    std::ranges::sort(milliseconds);
    const int errors = Log::Count(Log::Level::Error);
    // A lost or extra enemy, a logged error or a changed time scale spoils the run.
    return {{"ok", errors == 0 && std::ssize(alive) == zombies && Time::Scale() == 1},
            {"zombies", alive.size()},
            {"logic_ms", std::reduce(milliseconds.begin(), milliseconds.end()) / crowd.measuredFrames},
            {"logic_p99_ms", milliseconds[milliseconds.size() * 99 / 100]},
            {"floor_ms", Physics::MeasureBareCrowd(crowd)},
            {"draw_calls", drawCalls},
            {"allocs_per_frame", static_cast<double>(allocations) / crowd.measuredFrames},
            {"errors", errors}};
}

} // namespace holdout::playtest

#include "playtest/check/LevelRules.h"

#include "battle/map/CellMask.h"
#include "battle/map/GridManager.h"
#include "battle/map/LevelFile.h"
#include "battle/map/Levels.h"
#include "battle/map/ShapeDefinitionManager.h"
#include "data/FindRow.h"
#include "data/GameConfig.h"
#include "framework/AssetJson.h"

namespace holdout {
namespace {

using namespace Qovi::Game;

constexpr int kSplitHalves = 2; ///< normal zombies that a double-headed one leaves

/// The most objects of each pool that a round could have out at once: if nothing died until all had spawned.
OrderedMap<PoolName, int> PoolDemand(const RoundData& round) {
    OrderedMap<PoolName, int> demand;
    const auto addZombies = [&](ZombieName kind, int count) {
        const PoolName own = *ParseEnum<PoolName>(EnumName(kind));
        for (const PoolName pool : {own, PoolName::僵尸血条, PoolName::僵尸复活特效, PoolName::僵尸死亡特效}) {
            demand[pool] += count;
        }
    };
    for (const WaveData& wave : round.waveDatas) {
        for (const ZombieName kind : wave.zombies) {
            addZombies(kind, 1);
            if (kind == ZombieName::双头僵尸) addZombies(ZombieName::普通僵尸, kSplitHalves);
            if (kind == ZombieName::实验员僵尸) ++demand[PoolName::毒药];
        }
        for (const ZombieName kind : EnumValues<ZombieName>()) {
            demand[PoolName::敌人数量指示器] += std::ranges::count(wave.zombies, kind) > 0;
        }
    }
    return demand;
}

/// What the cheapest of the cells costs with the dearest tower that it could build.
int PriceOfFirstTower(std::span<const MapTowerData> cells) {
    int cheapest = std::numeric_limits<int>::max();
    for (const MapTowerData& cell : cells) {
        int dearest = 0;
        for (const auto& [name, tower] : GameConfig::TowerDatas()) {
            if (tower->towerType == cell.towerType) dearest = std::max(dearest, tower->buildPrice);
        }
        cheapest = std::min(cheapest, dearest);
    }
    return cheapest;
}

/// What it takes to build and fully upgrade every cell with the cheapest tower of its type.
int PriceOfEverything(std::span<const MapTowerData> cells) {
    int total = 0;
    for (const MapTowerData& cell : cells) {
        std::optional<int> cheapest;
        for (const auto& [name, tower] : GameConfig::TowerDatas()) {
            if (tower->towerType != cell.towerType) continue;
            const int price = tower->buildPrice + tower->upgradeTo2LevelPrice + tower->upgradeTo3LevelPrice;
            cheapest = std::min(cheapest.value_or(price), price);
        }
        total += cheapest.value_or(0);
    }
    return total;
}

/// The last round pays when the battle is over, so its silver buys nothing.
int SilverToSpend(const LevelData& level) {
    int silver = level.initialMoney;
    for (std::size_t i = 0; i + 1 < level.roundDatas.size(); ++i) {
        float pay = 0;
        for (const WaveData& wave : level.roundDatas[i].waveDatas) pay += wave.rewardMoney;
        silver += static_cast<int>(pay);
    }
    return silver;
}

std::vector<MapTowerData> AllTowerCells(const LevelData& level) {
    std::vector<MapTowerData> all;
    for (const RoundData& round : level.roundDatas) std::ranges::copy(round.mapTowerDatas, std::back_inserter(all));
    return all;
}

/// Goes through one level in the order in which a battle would.
class LevelChecker {
public:
    LevelChecker(std::string_view file, const LevelData& level, const PoolConfigAsset& pools,
                 std::vector<std::string>& problems)
        : _file(file), _level(level), _pools(pools), _problems(problems),
          _grid(level.mapSize.x, level.mapSize.y, level.obstacleDatas, AllTowerCells(level)),
          _reached({Vec2i(0), level.mapSize}), _built(_reached) {}

    void Check() {
        for (const ObstacleData& obstacle : _level.obstacleDatas) {
            Expect(ShapeDefinitionManager::GetShapeDefinition(obstacle.shapeDefinitionId), "map",
                   fmt::format("there is no shape \"{}\"", obstacle.shapeDefinitionId));
        }
        if (!Expect(IsOpen(_level.playerSpawnPos), "map", "the start is not on open ground")) return;
        WalkFromStart();

        const auto& rounds = _level.roundDatas;
        Expect(!rounds.empty(), "rounds", "there are none");
        Expect(_level.totalRoundCount == std::ssize(rounds), "rounds", "totalRoundCount is not their number");
        Expect(_level.initialMoney >= 0, "silver", "is negative");
        for (std::size_t i = 0; i < rounds.size(); ++i) CheckRound(i);
        CheckPool("rounds", PoolName::TowerCell, static_cast<int>(AllTowerCells(_level).size()));
        if (rounds.empty()) return;
        if (_level.levelName == LevelName::教程关) {
            CheckTutorial();
        } else {
            CheckSilverIsScarce();
        }
    }

private:
    bool Expect(bool holds, std::string_view entry, std::string_view reason) {
        if (!holds) _problems.push_back(fmt::format("{}: {}: {}", _file, entry, reason));
        return holds;
    }

    bool IsOpen(Vec2i cell) const { return _grid.Contains(cell) && !_grid.IsOccupied(cell.x, cell.y); }

    bool Reaches(std::span<const Vec2i> cells) const {
        return std::ranges::all_of(cells, [this](Vec2i cell) { return _reached.Has(cell); });
    }

    /// Nobody cuts corners, so only cells that share a side are neighbours.
    void WalkFromStart() {
        for (std::vector<Vec2i> open{_level.playerSpawnPos}; !open.empty();) {
            const Vec2i cell = open.back();
            open.pop_back();
            if (!IsOpen(cell) || _reached.Has(cell)) continue;
            _reached.Set(cell);
            for (const Vec2i step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) open.push_back(cell + step);
        }
    }

    void CheckTutorial() {
        Expect(_level.roundDatas.size() >= 2, "rounds", "the tutorial needs two");
        Expect(_level.initialMoney >= PriceOfFirstTower(_level.roundDatas[0].mapTowerDatas), "silver",
               "the tutorial must be able to build in its first round");
    }

    void CheckSilverIsScarce() {
        const int silver = SilverToSpend(_level), price = PriceOfEverything(AllTowerCells(_level));
        Expect(silver < price, "silver",
               fmt::format("{} buys every tower and upgrade, which cost {} together", silver, price));
    }

    void CheckRound(std::size_t index) {
        const RoundData& round = _level.roundDatas[index];
        const std::string entry = fmt::format("rounds[{}]", index);
        const auto& health = _level.roundHealthAddBuffs;
        Expect(index < health.size() && health[index] > 0, entry, "has no health factor");
        Expect(!round.mapTowerDatas.empty(), entry, "opens no tower cell");
        Expect(std::ranges::any_of(round.waveDatas, [](const WaveData& wave) { return !wave.zombies.empty(); }), entry,
               "has no zombie");
        Expect(std::ranges::is_sorted(round.waveDatas, {}, &WaveData::spawnTime), entry, "its waves are out of order");

        for (const MapTowerData& cell : round.mapTowerDatas)
            CheckCell(fmt::format("{}.cells.{}", entry, cell.towerId), cell);
        for (std::size_t i = 0; i < round.waveDatas.size(); ++i) {
            CheckWave(fmt::format("{}.waves[{}]", entry, i), round.waveDatas[i]);
        }
        for (const auto& [pool, needed] : PoolDemand(round)) CheckPool(entry, pool, needed);
    }

    void CheckWave(const std::string& entry, const WaveData& wave) {
        Expect(_reached.Has(wave.spawnPos), entry, "its zombies cannot reach the character");
        Expect(wave.spawnInterval > 0, entry, "needs time between its zombies");
        Expect(wave.spawnTime >= 0 && wave.rewardMoney >= 0, entry, "has a negative time or reward");
    }

    void CheckCell(const std::string& entry, const MapTowerData& cell) {
        if (!Expect(cell.shapeDefinitionId == kTowerCellShape, entry, "is not 2 by 2")) return;
        const CellBlock block{cell.anchorPosition, ShapeDefinitionManager::ShapeOrDefault(kTowerCellShape).Size()};
        const bool open = std::ranges::all_of(block.Cells(), [this](Vec2i covered) { return IsOpen(covered); });
        if (!Expect(open, entry, "overlaps an obstacle or the edge")) return;
        Expect(!_built.HasAny(block), entry, "overlaps another cell");
        _built.SetAll(block);
        if (Expect(Reaches(block.Cells()), entry, "the character cannot reach it")) CheckPad(entry, cell);
    }

    /// Trying a side that lies outside the map is an error line in the battle, even if a later side is free.
    void CheckPad(const std::string& entry, const MapTowerData& cell) {
        for (const TowerCellUpgradeType side : EnumValues<TowerCellUpgradeType>()) {
            const auto pad = GridManager::PadCells(cell.anchorPosition, cell.shapeDefinitionId, side);
            if (!Expect(_grid.Contains(pad.front()), entry, fmt::format("its pad tries {}, outside the map", side)))
                return;
            if (_grid.IsTowerCellOccupied(pad)) continue;
            // A free side touches the cell, so whoever reaches the cell reaches the pad.
            _grid.GetTowerCellUpgradeType(cell.anchorPosition, cell.shapeDefinitionId);
            return;
        }
        Expect(false, entry, "has no free side for its pad");
    }

    void CheckPool(std::string_view entry, PoolName name, int needed) {
        const PoolConfig* pool = FindRow(_pools.poolConfig, &PoolConfig::poolName, name);
        const int capacity = !pool ? 0 : std::max(pool->initialSize, pool->expandable ? pool->maxSize : 0);
        Expect(needed <= capacity, entry,
               fmt::format("may need {} of the pool {}, which holds {}", needed, name, capacity));
    }

    std::string_view _file;
    const LevelData& _level;
    const PoolConfigAsset& _pools;
    std::vector<std::string>& _problems;
    GridManager _grid;
    CellMask _reached; ///< from the start
    CellMask _built;   ///< covered by the tower cells checked so far
};

} // namespace

void CheckLevelRules(std::string_view file, const LevelData& level, const PoolConfigAsset& pools,
                     std::vector<std::string>& problems) {
    LevelChecker(file, level, pools, problems).Check();
}

void CheckLevels(std::vector<std::string>& problems) {
    for (const char* shape : {"default_1x1", "1x1", "1x2", "2x1", "2x2"}) {
        if (ShapeDefinitionManager::GetShapeDefinition(shape)) continue;
        problems.push_back(fmt::format("config/ShapeDefinitions/{}.json: is missing", shape));
    }
    const PoolConfigAsset* pools = GameConfig::PoolConfig();
    for (int number = 0; number <= kLastLevel; ++number) {
        const std::size_t malformedBefore = MalformedAssets().size();
        if (const auto level = LoadLevelFile(number)) {
            CheckLevelRules(LevelFileName(number), level->data, pools ? *pools : PoolConfigAsset(), problems);
        } else if (MalformedAssets().size() > malformedBefore) {
            problems.push_back(MalformedAssets().back());
        } else {
            problems.push_back(LevelFileName(number) + ": is missing");
        }
    }
}

} // namespace holdout

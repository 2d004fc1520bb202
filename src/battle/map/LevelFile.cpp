/*
 * Builds a `LevelMap` from a level's JSON. `ReadLevel` checks the top fields, then a `LevelReader`
 * finds the theme, takes positions from the drawing, cuts obstacles out of it and reads the rounds
 * with their tower cells and waves. Each step that gives a symbol a meaning enters it in `_used`,
 * and the final check refuses symbols left over, so it has to run last. A broken rule ends the
 * reading through `Fail` on the node concerned.
 */
#include "battle/map/LevelFile.h"

#include <charconv>
#include <set>
#include <sstream>

#include "battle/map/LevelDrawing.h"
#include "battle/map/MapTheme.h"
#include "battle/map/ShapeDefinitionManager.h"
#include "framework/AssetJson.h"

namespace holdout {
namespace {

using namespace Qovi::Game;

constexpr int kMostZombiesPerWord = 999;
/// Largest first, as a block of props is cut up.
constexpr std::array<Vec2i, 4> kPropSizes{{{2, 2}, {2, 1}, {1, 2}, {1, 1}}};
/// By TowerType.
constexpr std::array kCellIcons{"cells/trap", "cells/turret", "cells/defense", "cells/utility"};

// Optional fields fall back to defaults, so without this check a misspelt name would go unnoticed
// and the default would be used.
void RequireKnownFields(const AssetNode& node, std::initializer_list<std::string_view> known) {
    node.ForEachField([&](std::string_view name, const AssetNode& entry) {
        if (std::ranges::count(known, name) == 0) entry.Fail("unknown field");
    });
}

float FloatOr(const AssetNode& node, std::string_view field, float fallback) {
    return node.Has(field) ? node.Field(field).AsFloat() : fallback;
}

/// "普通僵尸*6 胖僵尸"
std::vector<ZombieName> ReadZombies(const AssetNode& node) {
    std::vector<ZombieName> zombies;
    std::istringstream words(node.AsString());
    for (std::string word; words >> word;) {
        const std::size_t star = word.find('*');
        int count = 1;
        if (star != std::string::npos) {
            const char* last = word.data() + word.size();
            const auto [end, error] = std::from_chars(word.data() + star + 1, last, count);
            // The number must reach to the end of the word: "*6x" stops early and "*" has no
            // digits, so both are refused, as are "*0" and "*1000".
            if (error != std::errc() || end != last || count < 1 || count > kMostZombiesPerWord) {
                node.Fail(fmt::format("\"{}\" needs a count from 1 to {}", word, kMostZombiesPerWord));
            }
        }
        // A word without a star counts once, so the example above gives seven entries, in the
        // order written.
        zombies.insert(zombies.end(), count, ParseAssetEnum<ZombieName>(node, word.substr(0, star)));
    }
    return zombies;
}

/// Turns one file into a level, and keeps track of which symbols of the drawing have been given a meaning.
class LevelReader {
public:
    explicit LevelReader(const AssetNode& root) : _root(root), _drawing(root.Field("map")) {}

    LevelMap Read(int number) {
        LevelData& data = _level.data;
        _level.theme = _root.Has("theme") ? _root.Field("theme").AsString() : MapTheme::NameForLevel(number);
        const MapTheme* theme = MapTheme::Load(_level.theme);
        if (!theme) _root.Fail(fmt::format("there is no theme \"{}\"", _level.theme));

        _level.road = _drawing.RoadCells();
        data.levelName = static_cast<LevelName>(number);
        data.mapSize = _drawing.Bounds().size;
        data.mapSprite = theme->ground;
        data.playerSpawnPos = Locate(_root.Field("map"), LevelDrawing::kStart, Vec2i(1));
        data.initialMoney = _root.Field("silver").AsInt();
        ReadObstacles(*theme);

        const AssetNode rounds = _root.Field("rounds");
        for (std::size_t i = 0; i < rounds.Size(); ++i) ReadRound(rounds.At(i));
        data.totalRoundCount = static_cast<int>(data.roundDatas.size());
        RequireEverySymbolUsed();
        // Moves the level out, so a reader can be used for one `Read` only.
        return std::move(_level);
    }

private:
    /// The top-left cell of the one block of that size that the symbol fills.
    Vec2i Locate(const AssetNode& blamed, char symbol, Vec2i size) {
        const std::optional<CellBlock> block = _drawing.BlockOf(symbol);
        if (!block || block->size != size) {
            blamed.Fail(fmt::format("the map must show '{}' once, {} by {}", symbol, size.x, size.y));
        }
        // Several waves may locate the same spawn, as adding a symbol again changes nothing. Tower
        // cells are tested against the set before they come here.
        _used.insert(symbol);
        return block->anchor;
    }

    /// Cuts what the symbol covers into obstacles, each of the first size that fits.
    void CutObstacles(char symbol, std::span<const Vec2i> sizes, std::string_view id, const Sprite* sprite = nullptr) {
        CellMask left = _drawing.Where(symbol);
        for (const Vec2i cell : left.Bounds().Cells()) {
            if (!left.Has(cell)) continue;
            // Cells come row by row, so this one is the top-left of what is left. A block of 'o' 3
            // wide and 2 high gives a 2 by 2 and then, at its third column, a 1 by 2.
            const auto size = std::ranges::find_if(sizes, [&](Vec2i tried) { return left.HasAll({cell, tried}); });
            // `kPropSizes` ends with a single cell and so fits anywhere, but a theme's piece may
            // not: one 2 wide, drawn over 3 cells in a row, leaves a cell that fails here.
            if (size == sizes.end()) FailAt(cell, fmt::format("leaves no room for \"{}\"", id));
            left.SetAll({cell, *size}, false);
            // The shape's id names rows before columns: a size of (2, 1), two wide and one high,
            // becomes "1x2".
            _level.data.obstacleDatas.push_back(
                {cell, fmt::format("{}x{}", size->y, size->x), sprite, std::string(id)});
        }
        _used.insert(symbol);
    }

    void ReadObstacles(const MapTheme& theme) {
        // The fixed symbols come before the theme's props, so that 'o' and 't' are already in
        // `_used` and are refused as keys below.
        CutObstacles(LevelDrawing::kWall, std::array{Vec2i(1)}, kWallObstacle);
        CutObstacles(LevelDrawing::kTree, std::array{Vec2i(1)}, kTreeObstacle);
        CutObstacles(LevelDrawing::kProp, kPropSizes, {});
        if (!_root.Has("props")) return;
        _root.Field("props").ForEachField([&](std::string_view key, const AssetNode& name) {
            if (key.size() != 1 || key[0] < 'a' || key[0] > 'z' || _used.contains(key[0])) {
                name.Fail("a prop is a small letter other than 'o' and 't'");
            }
            const ObstaclePiece* piece = theme.FindPiece(name.AsString());
            if (!piece) name.Fail(fmt::format("the theme has no obstacle \"{}\"", name.AsString()));
            CutObstacles(key[0], std::array{piece->Size()}, name.AsString(), piece->sprite);
        });
    }

    void ReadRound(const AssetNode& node) {
        RequireKnownFields(node, {"health", "cells", "waves"});
        const float health = FloatOr(node, "health", 1);
        node.Require(health > 0, "health", "must be above 0");
        // One entry for each round, so that the index matches the one in `roundDatas`.
        _level.data.roundHealthAddBuffs.push_back(health);

        // The reference stays valid because no further round is added before this method returns.
        RoundData& round = _level.data.roundDatas.emplace_back();
        if (node.Has("cells")) {
            node.Field("cells").ForEachField([&](std::string_view letter, const AssetNode& type) {
                round.mapTowerDatas.push_back(ReadTowerCell(letter, type));
            });
        }
        const AssetNode waves = node.Field("waves");
        for (std::size_t i = 0; i < waves.Size(); ++i) round.waveDatas.push_back(ReadWave(waves.At(i)));
    }

    MapTowerData ReadTowerCell(std::string_view letter, const AssetNode& type) {
        if (letter.size() != 1 || !LevelDrawing::IsTowerCell(letter[0])) type.Fail("a tower cell is a capital letter");
        // `_used` spans all rounds, so a letter can be opened once in the whole level.
        if (_used.contains(letter[0])) type.Fail("an earlier round opens this cell");
        MapTowerData cell;
        cell.anchorPosition = Locate(type, letter[0], ShapeDefinitionManager::ShapeOrDefault(kTowerCellShape).Size());
        cell.shapeDefinitionId = kTowerCellShape;
        cell.towerId = letter;
        ReadAsset(type, cell.towerType);
        // The type is an index into `kCellIcons`, so it has to be read first, and a new type needs
        // an icon at its place there.
        cell.sprite = Sprite::Get(kCellIcons[ToInt(cell.towerType)]);
        return cell;
    }

    WaveData ReadWave(const AssetNode& node) {
        RequireKnownFields(node, {"at", "from", "every", "silver", "zombies"});
        // As text, the number is also the symbol in the drawing. 12 and -1 have two characters and
        // 0 is no spawn symbol, so all three are refused.
        const std::string from = std::to_string(node.Field("from").AsInt());
        node.Require(from.size() == 1 && LevelDrawing::IsSpawn(from[0]), "from", "must be from 1 to 9");
        return {.spawnPos = Locate(node.Field("from"), from[0], Vec2i(1)),
                .zombies = ReadZombies(node.Field("zombies")),
                .rewardMoney = FloatOr(node, "silver", 0),
                .spawnInterval = FloatOr(node, "every", 1),
                .spawnTime = FloatOr(node, "at", 0)};
    }

    void RequireEverySymbolUsed() const {
        for (const Vec2i cell : _drawing.Bounds().Cells()) {
            const char symbol = _drawing.At(cell);
            if (_used.contains(symbol)) continue;
            // `FailAt` does not return, so the line after this one deals only with symbols that
            // are not tower cells.
            if (LevelDrawing::IsTowerCell(symbol)) FailAt(cell, "is opened by no round");
            FailAt(cell, LevelDrawing::IsSpawn(symbol) ? "is used by no wave" : "means nothing");
        }
    }

    [[noreturn]] void FailAt(Vec2i cell, std::string_view reason) const {
        const AssetNode map = _root.Field("map");
        // The column counts from 0 and ignores the spaces in the file, which the drawing has
        // dropped.
        map.At(cell.y).Fail(fmt::format("'{}' in column {} {}", _drawing.At(cell), cell.x, reason));
    }

    // Held by reference, so the node must outlive the reader; `ReadLevel` needs its reader for a
    // single call only.
    const AssetNode& _root;
    const LevelDrawing _drawing;
    // Ground and road need no entry elsewhere in the file, so they count as used from the start.
    std::set<char> _used{LevelDrawing::kGround, LevelDrawing::kRoad};
    LevelMap _level;
};

} // namespace

// Pads to two digits: level 3 is "levels/level03.json".
std::string LevelFileName(int number) { return fmt::format("levels/level{:02}.json", number); }

LevelMap ReadLevel(const AssetNode& root, int number) {
    RequireKnownFields(root, {"theme", "silver", "map", "props", "rounds"});
    return LevelReader(root).Read(number);
}

// The result stays empty unless `ReadAssetFile` runs the callback and `ReadLevel` completes in it.
std::optional<LevelMap> LoadLevelFile(int number) {
    std::optional<LevelMap> level;
    ReadAssetFile(LevelFileName(number), [&](const AssetNode& root) { level = ReadLevel(root, number); });
    return level;
}

} // namespace holdout

/*
 * Works out which cells are road or already occupied, then stands a level's obstacles, fence and
 * surrounding scenery on its floor. The constructor fills both masks, and Dress consults them
 * while it builds the objects. What stands here goes through Stand, which sorts it by where it
 * touches the ground. Choices and jitter come from one random stream seeded by the level's name,
 * and Deal keeps its piles between calls, so adding, dropping or moving a draw changes what comes
 * after it.
 */
#include "battle/map/MapDresser.h"

#include "battle/map/MapCell.h"
#include "battle/map/ShadowGenerator.h"
#include "battle/map/ShapeDefinitionManager.h"
#include "battle/units/DepthSorted.h"

namespace holdout {
namespace {

// In world units.
constexpr float kOriginAboveSoles = 0.4f; ///< units sort by their origin, so things sort as if they had one too
constexpr float kFootInset = 0.25f;       ///< of an obstacle, above the lower edge of its cells
constexpr float kFenceGap = 0.15f;        ///< between the map's edge and the fence
constexpr float kPostLead = 0.6f;         ///< a corner post sorts in front of the fence that runs down from it
constexpr Vec2 kSceneryStep{2.7f, 2.9f};
// Either way from a piece's regular place. Shrubs use the x part too.
constexpr Vec2 kSceneryJitter{0.15f, 0.3f};
constexpr Vec2 kSceneryFootprint{2.4f, 2};
/// From the map's edge to the first scenery. Below the map it is a whole building's height, which then hides nobody.
constexpr Insets kSceneryGap{.left = 1.8f, .top = 1.2f, .right = 1.8f, .bottom = 3.5f};
constexpr Vec2 kShrubGap{1.15f, 1.6f}; ///< from the map's sides and its lower edge
constexpr float kShrubLead = 0.7f;     ///< in front of a row of scenery

constexpr int kWidestRoadOut = 10; ///< cells. What is wider runs along the fence, and not out through it
constexpr float kShrubChance = 0.7f;
constexpr float kTreeShare = 0.3f; ///< of the scenery, on top of the trees that its own list holds
constexpr float kShadowAlpha = 0.2f;

} // namespace

// The map is centred on the origin, and its rows count downwards while the world's y goes up. On a
// map of 10 by 12 cells, the cell (0, 0) covers x from -5 to -4 and y from 5 to 6.
Rect WorldRectOf(CellBlock block, Vec2i mapSize) {
    const Vec2 min(block.anchor.x - mapSize.x / 2.f, mapSize.y / 2.f - block.anchor.y - block.size.y);
    return {min, min + Vec2(block.size)};
}

MapDresser::MapDresser(const LevelMap& level, const MapTheme& theme, CellBlock area)
    : _level(level), _theme(theme), _map{Vec2i(0), level.data.mapSize}, _road(area), _taken(area),
      _random(ToInt(level.data.levelName)) {
    for (const Vec2i cell : level.road) _road.Set(cell);
    // Needs the level's own road in the mask first, since it extends what it finds at the map's
    // edge.
    RunRoadsOut();

    const auto take = [this](const auto& placed) {
        // Takes the whole bounding block of the shape, including cells that the shape itself
        // leaves open.
        _taken.SetAll({placed.anchorPosition, ShapeDefinitionManager::ShapeOrDefault(placed.shapeDefinitionId).Size()});
    };
    std::ranges::for_each(level.data.obstacleDatas, take);
    for (const auto& round : level.data.roundDatas) {
        std::ranges::for_each(round.mapTowerDatas, take);
        for (const auto& wave : round.waveDatas) _taken.Set(wave.spawnPos);
    }
}

void MapDresser::RunRoadsOut() {
    // Widths are measured on this copy, so that cells paved by the loop cannot count towards the
    // width of a later one.
    const CellMask inside = _road;
    for (const Vec2i cell : _road.Bounds().Cells()) {
        const Vec2i edge(std::clamp(cell.x, 0, _map.size.x - 1), std::clamp(cell.y, 0, _map.size.y - 1));
        // Clamping gives the nearest cell of the map. Both coordinates match for a cell inside the
        // map and neither does diagonally off a corner; only cells straight out from a paved edge
        // cell go on.
        if (!inside.Has(edge) || (cell.x == edge.x) == (cell.y == edge.y)) continue;
        const Vec2i along(cell.x == edge.x, cell.y == edge.y);
        // The width is measured along the fence. A road that meets the top edge in columns 4 to 6
        // is 1 + 1 + 1 = 3 wide and runs on to the end of the area; one that fills 12 columns of
        // that edge stops at the fence.
        _road.Set(cell, 1 + inside.RunAfter(edge, along) + inside.RunAfter(edge, -along) <= kWidestRoadOut);
    }
}

void MapDresser::Dress(Object& root) {
    LayFloor(root.AddChild(std::string(ShadowGenerator::kBackground)));

    Object& environment = root.AddChild(std::string(ShadowGenerator::kEnvironment));
    Object& props = root.AddChild("Obstacles");
    for (const auto& obstacle : _level.data.obstacleDatas) StandObstacle(props, environment, obstacle);
    for (const auto& [id, style] : _theme.walls) StandWalls(props, environment, id, style);
    StandScenery(environment);
    StandFence(root.AddChild("Railings"), environment);

    // Shadows come last, when everything that stands has been made, and their alpha is set before
    // they are generated.
    auto& shadows = root.Add<ShadowGenerator>();
    shadows.shadowAlpha = kShadowAlpha;
    shadows.GenerateShadows();
}

SpriteRenderer& MapDresser::Stand(Object& parent, std::string_view name, const Sprite* sprite, Vec2 position,
                                  float foot) {
    Object& object = parent.AddChild(std::string(name));
    object.SetLocalPosition(position);
    auto& renderer = object.Add<SpriteRenderer>(sprite);
    renderer.sortingLayer = SortingLayer::Upright;
    // The foot is passed apart from the position because the two can differ: a prop is placed by
    // the centre of its block but sorts by its lower edge.
    renderer.sortingOrder = DepthSorted::OrderAt(foot + kOriginAboveSoles);
    return renderer;
}

void MapDresser::StandObstacle(Object& props, Object& environment, const Qovi::Game::ObstacleData& obstacle) {
    const ShapeDefinition& shape = ShapeDefinitionManager::ShapeOrDefault(obstacle.shapeDefinitionId);
    const CellBlock block{obstacle.anchorPosition, shape.Size()};
    if (obstacle.obstacleId == kTreeObstacle) {
        const float foot = FootOf(block);
        Stand(environment, "Tree", Deal(_theme.trees), {RectOf(block).Center().x, foot}, foot);
    } else if (!_theme.walls.contains(obstacle.obstacleId)) {
        StandProp(props, block, obstacle.sprite);
    }
}

void MapDresser::StandProp(Object& parent, CellBlock block, const Sprite* sprite) {
    if (!sprite) {
        std::vector<const Sprite*> fitting;
        for (const ObstaclePiece& piece : _theme.obstacles) {
            if (piece.Size() == block.size) fitting.push_back(piece.sprite);
        }
        sprite = Deal(fitting);
    }
    // When no picture has the block's size, each cell gets one of its own: a 2x3 block becomes six
    // props. A single cell does not come in here, which ends the recursion.
    if (!sprite && block.size != Vec2i(1)) {
        for (const Vec2i cell : block.Cells()) StandProp(parent, {cell}, nullptr);
        return;
    }
    // A sprite that the theme knows, whether dealt above or named by the level, may be swapped for
    // one of its other looks. The list is copied because the theme is shared and const, and the
    // sprite itself stays among the choices.
    const auto piece = std::ranges::find(_theme.obstacles, sprite, &ObstaclePiece::sprite);
    if (piece != _theme.obstacles.end()) {
        std::vector<const Sprite*> looks = piece->others;
        looks.push_back(sprite);
        sprite = Deal(looks);
    }
    auto& renderer = Stand(parent, ShadowGenerator::kObstacle, sprite, RectOf(block).Center(), FootOf(block));
    renderer.GetObject().Add<ObstacleCell>()._srIcon = renderer;
}

void MapDresser::StandFence(Object& props, Object& environment) const {
    const Rect line = RectOf(_map).Grown(kFenceGap);
    // On a map 10 cells wide the line is 10.3 long, which makes the stretch 1.03. The first
    // column's centre moves from -4.5 to -4.635, and a rail one unit wide then begins at -5.15, on
    // the corner.
    const Vec2 stretch = line.Size() / Vec2(_map.size); // so that the rows reach the corners
    for (int column = 0; column < _map.size.x; ++column) {
        for (const int row : {-1, _map.size.y}) {
            const Vec2 position(CentreOf({column, row}).x * stretch.x, row < 0 ? line.max.y : line.min.y);
            // Asks about the cell beyond the edge, which RunRoadsOut paves only where a road
            // leaves the map. A road too wide to leave gets the plain fence.
            const Sprite* sprite = _theme.roadblock && _road.Has({column, row}) ? _theme.roadblock : _theme.fence;
            Stand(props, "Rail", sprite, position, position.y).GetObject().SetLocalScale({stretch.x, 1});
        }
    }
    // Seen end on, a fence is told by the shadow that is drawn beside it.
    for (int row = 0; row < _map.size.y; ++row) {
        for (const int column : {-1, _map.size.x}) {
            const Vec2 position(column < 0 ? line.min.x : line.max.x, CentreOf({column, row}).y * stretch.y);
            const bool blocksRoad = _theme.roadblockSide && _road.Has({column, row});
            auto& rail =
                Stand(environment, "Rail", blocksRoad ? _theme.roadblockSide : _theme.fenceSide, position, position.y);
            rail.flipX = column < 0;
            rail.GetObject().SetLocalScale({1, stretch.y});
        }
    }
    for (const float x : {line.min.x, line.max.x}) {
        for (const float y : {line.min.y, line.max.y})
            Stand(environment, "Post", _theme.fencePost, {x, y}, y - kPostLead);
    }
}

void MapDresser::StandScenery(Object& parent) {
    const Rect map = RectOf(_map), area = RectOf(_road.Bounds());
    const float above = map.max.y + kSceneryGap.top, below = map.min.y - kSceneryGap.bottom;
    const auto standAcross = [&](float foot) {
        const float start = _random.Float(0, kSceneryStep.x);
        StandSceneryRow(parent, area.min.x + start, area.max.x, foot);
    };
    for (float foot = above; foot < area.max.y; foot += kSceneryStep.y) standAcross(foot);
    for (float foot = below; foot > area.min.y; foot -= kSceneryStep.y) standAcross(foot);
    // Side rows fill the height between the two nearest full rows, and stop half a step short of
    // the lower one so as not to crowd it. With a map 12 high, above is 7.2 and below is -9.5, so
    // they stand at 4.3, 1.4, -1.5, -4.4 and -7.3.
    for (float foot = above - kSceneryStep.y; foot > below + kSceneryStep.y / 2; foot -= kSceneryStep.y) {
        StandSceneryRow(parent, map.min.x - kSceneryGap.left, area.min.x, foot);
        StandSceneryRow(parent, map.max.x + kSceneryGap.right, area.max.x, foot);
        for (const float x : {map.min.x - kShrubGap.x, map.max.x + kShrubGap.x})
            StandShrub(parent, {x, foot - kShrubLead});
    }
    for (float x = map.min.x; x < map.max.x; x += kSceneryStep.x) StandShrub(parent, {x, map.min.y - kShrubGap.y});
}

void MapDresser::StandSceneryRow(Object& parent, float from, float to, float foot) {
    // The row may run either way; the sides start at the map and walk outwards. From -7.8 to -12
    // it places pieces at about -7.8 and -10.5.
    for (float walked = 0; walked < std::abs(to - from); walked += kSceneryStep.x) {
        Vec2 position(from + std::copysign(walked, to - from), foot);
        for (const int axis : {0, 1}) position[axis] += _random.Float(-kSceneryJitter[axis], kSceneryJitter[axis]);
        // Half a step on, in the gap before the next piece. It comes before the road check because
        // a shrub makes its own, and may fit where the piece does not.
        StandShrub(parent, position + Vec2(std::copysign(kSceneryStep.x / 2, to - from), -kShrubLead));
        // The footprint is raised by a third of its height, so it lies mostly behind the foot.
        if (TouchesRoad(Rect::Around(position + Vec2(0, kSceneryFootprint.y / 3), kSceneryFootprint))) continue;
        const Sprite* sprite = Deal(_random.Float() < kTreeShare ? _theme.trees : _theme.scenery);
        Stand(parent, "Scenery", sprite, position, position.y);
    }
}

void MapDresser::StandShrub(Object& parent, Vec2 position) {
    position.x += _random.Float(-kSceneryJitter.x, kSceneryJitter.x);
    if (_random.Float() > kShrubChance || TouchesRoad(Rect::Around(position, Vec2(1)))) return;
    Stand(parent, "Shrub", Deal(_theme.shrubs), position, position.y);
}

float MapDresser::FootOf(CellBlock block) const { return RectOf(block).min.y + kFootInset; }

// Undoes WorldRectOf: the rectangle's upper left corner gives the first cell, and its lower right
// the last. The last cell counts too, hence the 1 added to the size.
bool MapDresser::TouchesRoad(const Rect& rect) const {
    const Vec2 half = Vec2(_map.size) / 2.f;
    const auto cellAt = [&](float x, float y) { return Vec2i(std::floor(x + half.x), std::floor(half.y - y)); };
    const Vec2i first = cellAt(rect.min.x, rect.max.y), last = cellAt(rect.max.x, rect.min.y);
    return _road.HasAny({first, last - first + 1});
}

// Keeps a pile for each distinct list, found by its contents, so a list built anew by the caller
// carries on with its old pile. A random picture is swapped to the back and removed, and an empty
// pile is refilled. Of A, B and C it may deal B, A, C and then C again, as a new pile does not
// know the last picture.
const Sprite* MapDresser::Deal(const std::vector<const Sprite*>& choices) {
    if (choices.empty()) return nullptr;
    std::vector<const Sprite*>& left = _undealt[choices];
    if (left.empty()) left = choices;
    std::swap(left.back(), left[_random.Int(0, static_cast<int>(left.size()))]);
    const Sprite* dealt = left.back();
    left.pop_back();
    return dealt;
}

} // namespace holdout

/*
 * Builds each level's map straight from its file, with no battle running, and photographs it
 * whole. The game's canvas is switched off meanwhile, and the screen takes a new size for each
 * map. Both are put back after the loop, since later pictures depend on them.
 */
#include "battle/map/LevelFile.h"
#include "battle/map/Levels.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapDresser.h"
#include "battle/map/TowerCell.h"
#include "engine/gui/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "playtest/gallery/Pictures.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

constexpr float kPixelsPerUnit = 48;

/// Each cell shows the number of the round that opens it in place of a price.
void AddTowerCells(Object& root, const Qovi::Game::LevelData& level) {
    for (std::size_t round = 0; round < level.roundDatas.size(); ++round) {
        for (const auto& cell : level.roundDatas[round].mapTowerDatas) {
            const Rect rect = WorldRectOf({cell.anchorPosition, Vec2i(2)}, level.mapSize);
            Object& object = Template::Find("TowerCell")->Instantiate(&root, rect.Center());
            // The cell covers two by two squares, so the object is placed at their centre and
            // scaled to their size.
            object.SetLocalScale(rect.Size());
            TowerCellData data;
            data.sprite = cell.sprite;
            // Rounds count from 0 here, so a cell of the first round shows 1.
            data.cost = static_cast<int>(round) + 1;
            object.Get<TowerCell>()->Init(data);
        }
    }
}

void ShowWholeMap(Object& root, Vec2i mapSize) {
    const Rect range = MapCameraRange(mapSize);
    // A range of 20 by 30 units gives a picture of 960 by 1440. The size is set before the
    // camera's view is measured below.
    Screen::SetSize(Vec2i(range.Size() * kPixelsPerUnit));
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    camera.GetObject().SetPosition(range.Center());
    // Widens the view in proportion: if the camera shows 10 units and the range is 20 wide,
    // viewWidth doubles.
    camera.viewWidth *= range.Size().x / camera.View().Size().x;
}

} // namespace

void ShootMaps(Album& album) {
    const Vec2i screen = Screen::Size();
    Canvas& screens = *UIManager::Instance()->GetObject().Get<Canvas>();
    screens.SetEnabled(false);
    for (int number = 0; number <= kLastLevel; ++number) {
        const std::string name = fmt::format("map-{:02}", number);
        // The file is read for wanted names alone; an unwanted map and one that does not load are
        // both skipped.
        const auto level = album.Wants(name) ? LoadLevelFile(number) : std::nullopt;
        if (!level) continue;
        Object& root = Object::Create("Map");
        BuildMapPicture(root, *level);
        AddTowerCells(root, level->data);
        ShowWholeMap(root, level->data.mapSize);
        album.SnapNow(name);
        // Removed at once, so that neither this map nor its camera is left when the next one is
        // built.
        root.DestroyNow();
    }
    Screen::SetSize(screen);
    screens.SetEnabled(true);
}

} // namespace holdout::playtest

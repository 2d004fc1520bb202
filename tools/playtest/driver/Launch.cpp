#include "playtest/driver/Launch.h"

#include <sstream>

#include <date/date.h>

#include "app/Game.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Prefs.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"
#include "services/SdkTool.h"

namespace holdout::playtest {
namespace {

WallClock::Instant ParseUtc(const std::string& text) {
    std::istringstream stream(text);
    date::sys_seconds instant;
    if (!(stream >> date::parse("%FT%T", instant))) throw Failure("{} is not a time like 2027-01-04T02:00:00", text);
    return instant;
}

} // namespace

void Launch(const Options& options) {
    WallClock::Set(ParseUtc(options.utc));
    Random::Seed(options.seed);
    Screen::SetSize(options.size);
    if (!options.assets.empty()) Assets::SetFolder(options.assets);
    if (!options.profile.empty() && !Prefs::Open(options.profile)) {
        throw Failure("the profile {} is in use", options.profile.string());
    }
    if (options.refuseAds) SdkTool::RefuseAllVideos();
    SetUpGame();
    Frame();
}

void WaitForBoot() {
    WaitUntil("the end of the boot screen", [] { return Scenes::ActiveIndex() > 0; });
    WaitForScene();
}

void WaitForScene() {
    WaitUntil("the end of the scene change", [] { return !IsOpen("SceneLoadingPanel"); });
}

void Quit() {
    Application::Quit();
    Prefs::Close();
}

} // namespace holdout::playtest

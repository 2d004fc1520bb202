/*
 * Reads the options, checks the assets, opens the saved profile and then audio, runs the game in a
 * window, and reports by the exit code whether that worked.
 */
#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Prefs.h"

int main(int argc, char** argv) try {
    using namespace engine;

    std::string profile = Prefs::DefaultFolder(), assets = Assets::Folder();
    CLI::App options("街区坚守 Holdout");
    options.add_option("--profile", profile, "The folder of the saved game")->capture_default_str();
    options.add_option("--assets", assets, "The folder of the game's tables, levels and sounds");
    // The macro returns from `main` by itself on bad options or `--help`. An option that is not
    // given leaves the default set above.
    CLI11_PARSE(options, argc, argv);

    Assets::SetFolder(assets);
    if (Assets::List("config", ".json").empty()) {
        Log::Error("找不到游戏资源：{}/config 不存在或为空", assets);
        return EXIT_FAILURE;
    }
    if (!Prefs::Open(profile)) return EXIT_FAILURE;

    Audio::Open();
    holdout::SetUpGame();
    const bool played = RunInWindow({.title = "街区坚守", .iconSprite = "boot/icon"});
    Audio::Close();
    Prefs::Close();
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (...) {
    engine::Log::CurrentException();
    return EXIT_FAILURE;
}

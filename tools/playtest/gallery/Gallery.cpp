/*
 * Runs the whole picture tour in one launch of the game and returns the outcome as Json. The
 * shoots share one Album and one profile, so each starts from what the one before has left. The
 * result is ok when the album holds no problems and the log holds no errors.
 */
#include "playtest/Modes.h"
#include "playtest/driver/Profiles.h"
#include "playtest/gallery/Pictures.h"
#include "ui/UIPanelAssets.h"

namespace holdout::playtest {
namespace {

void NoteUnseenPanels(Album& album) {
    for (const Template* panel : UIPanelAssets::Find(UIPanelAssets::kName)->panelPrefabs) {
        if (!album.PanelsSeen().contains(panel->Name())) album.problems.push_back(panel->Name() + " is in no picture");
    }
}

} // namespace

Json RunGallery(const Options& options, const std::filesystem::path& folder, const std::string& only) {
    Album album(folder, only);
    LaunchAt(Stage::MidGame, options);

    ShootHome(album);
    ShootGuns(album);
    ShootTutorial(album);
    ShootShell(album);
    ShootGrowth(album);
    ShootShop(album);
    ShootBattle(album);
    ShootRewards(album);
    ShootFight(album);
    ShootSiege(album);

    ShootMaps(album);
    ShootSkeletons(album);

    // A narrowed run may skip whole battles, so panels missing from it prove nothing.
    if (only.empty()) NoteUnseenPanels(album);
    const int errors = Log::Count(Log::Level::Error);
    return {{"ok", album.problems.empty() && errors == 0},
            {"pictures", album.Pictures()},
            {"problems", album.problems},
            {"errors", errors}};
}

} // namespace holdout::playtest

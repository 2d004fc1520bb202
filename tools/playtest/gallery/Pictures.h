#pragma once

#include "playtest/gallery/Album.h"

/// The gallery's chapters. Those of the screens begin and end on the home screen, with a mid-game profile.
namespace holdout::playtest {

void ShootHome(Album& album);
void ShootGuns(Album& album);
void ShootTutorial(Album& album);
void ShootShell(Album& album);
void ShootGrowth(Album& album);
void ShootShop(Album& album);
void ShootBattle(Album& album);
void ShootRewards(Album& album);
void ShootFight(Album& album);
void ShootSiege(Album& album);

void ShootMaps(Album& album);
void ShootSkeletons(Album& album);

} // namespace holdout::playtest

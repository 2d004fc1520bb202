/*
 * Looks up the skeleton of the gun held as equipped in `PlayerData`; if a config or entry is
 * missing, the graphic keeps what it shows.
 */
#include "meta/equipment/Showroom.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"

namespace holdout::Showroom {

void ShowEquippedGun(SkeletonGraphic* graphic) {
    const SkeletonDataConfigAsset* skeletons = GameConfig::SkeletonDataConfig();
    const auto* gun = skeletons ? skeletons->GetGunSkeletonDataConfigByGunName(PlayerData::equalmentWeapon) : nullptr;
    if (!graphic || !gun || !gun->skeletonData) return;
    graphic->SetData(gun->skeletonData);
    graphic->Play("idle", true);
}

} // namespace holdout::Showroom

#pragma once

namespace holdout {

/// The character, guns, bullet, zombies, towers and every effect. Call it before the configuration is loaded.
void RegisterUnitTemplates();

// Its parts, each in the layout file of the class that it dresses.
void RegisterPlayerTemplate();
void RegisterGunTemplates();
void RegisterBulletTemplate();
void RegisterZombieTemplates();
void RegisterPosionTemplate();
void RegisterZombieHealthTemplate();
void RegisterEnemyIndicatorTemplate();
void RegisterTowerTemplates();

} // namespace holdout

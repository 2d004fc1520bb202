/*
 * Holds the player's guns and towers: their levels and fragments, what is equipped, the starting
 * set and the repair of a loaded profile. Guns and towers share one template, Collection, which
 * refers to the PlayerData maps and adds the saving and the events; the public methods mostly
 * forward to its two instances. Loading takes the stored values as they come, and RepairEquipment
 * must follow it to cap levels and replace what cannot be used. Towers have one slot per type,
 * described by a table, and a tower's configured type decides its slot.
 */
#include "data/PlayerData.h"

#include "data/GameConfig.h"
#include "data/ProfileStore.h"

namespace holdout {

using namespace profile;

namespace {

// Both the gun that a new profile gets and the one that RepairEquipment falls back to.
constexpr GunName kStarterGun = GunName::格洛克19;

/// Where the equipped tower of one type is kept, and what a new profile has there.
struct TowerSlot {
    TowerType type;
    // Refers to the PlayerData field, so assigning through a const slot equips the tower.
    TowerName& tower;
    const char* key;
    TowerName starter;
};

// In the order in which the start pack fills them.
const TowerSlot kTowerSlots[] = {
    {TowerType::Trap, PlayerData::equippedTrapTower, DataKeys::EquippedTrapTower, TowerName::尖刺陷阱},
    {TowerType::Turret, PlayerData::equippedTurretTower, DataKeys::EquippedTurretTower, TowerName::赤铜MK_I},
    {TowerType::Utility, PlayerData::equippedUtilityTower, DataKeys::EquippedUtilityTower, TowerName::鸡腿诱饵},
    {TowerType::Defense, PlayerData::equippedDefenseTower, DataKeys::EquippedDefenseTower, TowerName::油桶路障},
};

/// Empty without configuration.
std::span<const GunLevelData> LevelRows(GunName name) {
    // A gun without a row yields an empty span, so callers test the size and need no null check.
    const GunData* gun = GameConfig::GetGunData(name);
    return gun ? gun->gunLevelDatas : std::span<const GunLevelData>();
}

// Shares its name with the gun version so that Collection can call either by the type of the name.
std::span<const TowerLevelData> LevelRows(TowerName name) {
    const TowerData* tower = GameConfig::GetTowerData(name);
    return tower ? tower->towerLevelDatas : std::span<const TowerLevelData>();
}

/// A number saved for each gun or each tower, under a key that ends in its code.
template <class Name>
struct Tally {
    // A reference to the map in PlayerData: there is no second copy to keep in step.
    std::map<Name, int>& values;
    const char* prefix;
    std::string_view changedEvent;

    // Built on the numeric code of the enumerator, so changing a code would cut saved profiles off
    // from their value.
    std::string Key(Name name) const { return prefix + std::to_string(ToInt(name)); }

    void Load() const {
        values.clear();
        for (const Name name : EnumValues<Name>()) {
            const int stored = ReadCount(Key(name));
            // Older profiles ended the key in the name.
            values[name] = stored != 0 ? stored : ReadCount(prefix + ToString(name));
        }
    }

    void Save() const {
        PlayerData::EnsureLoaded();
        for (const auto& [name, value] : values) Write(Key(name), value);
    }

    /// Never goes below 0. True when the number changed.
    bool Add(Name name, int delta) const {
        // The result reports the real change, not the request: 3 with a delta of -5 becomes 0 and
        // gives true, while 0 with -1 stays 0 and gives false, so no event follows.
        const int before = values[name];
        values[name] = std::max(0, SaturatingAdd(before, delta));
        return values[name] != before;
    }
};

/// The player's guns, or the player's towers.
template <class Name>
struct Collection {
    Tally<Name> fragments;
    Tally<Name> levels;
    bool& canUpgrade;
    std::string_view tipEvent;
    std::string_view progressEvent;

    bool WouldAffordNextLevel(Name name, int moreFragments) const {
        const auto rows = LevelRows(name);
        const int level = levels.values[name];
        // The bounds are tested before the row is indexed. The signed size matters: without rows
        // the limit is -1 and the test fails, where an unsigned size would wrap to a huge number.
        return level >= 0 && level < std::ssize(rows) - 1 &&
               SaturatingAdd(fragments.values[name], moreFragments) >= rows[level].fragmentsRequired;
    }

    void AddProgress(Name name, int fragmentDelta, int levelDelta) const {
        PlayerData::EnsureLoaded();
        // Judged before the fragments are added, because the delta is passed in: 3 held and 2 more
        // meet a price of 5. After the addition the 2 would count twice. Once the flag is up,
        // further gains do not announce the tip again.
        if (fragmentDelta > 0 && !canUpgrade && WouldAffordNextLevel(name, fragmentDelta)) {
            canUpgrade = true;
            Announce(tipEvent);
        }
        const bool fragmentsChanged = fragments.Add(name, fragmentDelta);
        const bool levelChanged = levels.Add(name, levelDelta);
        // Both maps are updated and written before the change events go out, so a listener sees
        // the new fragments together with the new level.
        fragments.Save();
        levels.Save();
        if (fragmentsChanged) Announce(fragments.changedEvent);
        if (levelChanged) Announce(levels.changedEvent);
        if (fragmentsChanged || levelChanged) Announce(progressEvent);
    }

    void CapLevels() const {
        for (auto& [name, level] : levels.values) {
            // A level of 12 with 10 rows becomes 10. Names without rows are skipped, otherwise a
            // missing table would set their levels to 0.
            if (const auto rows = LevelRows(name); !rows.empty())
                level = std::min(level, static_cast<int>(rows.size()));
        }
    }

    /// Falls back to the starter, which is unlocked if need be.
    void KeepUsable(Name& equipped, bool configured, Name starter) const {
        // What is equipped stays only if it is configured and its level is above 0, that is,
        // unlocked.
        if (configured && ValueOf(levels.values, equipped) > 0) return;
        equipped = starter;
        // Raises a locked starter to 1 but keeps a higher level, so a starter at 4 stays at 4.
        // Only the fields change; nothing is written here.
        levels.values[starter] = std::max(1, levels.values[starter]);
    }
};

// Filled by position: fragments, levels, the red-dot flag, its event, then the event for any
// progress.
const Collection<GunName> kGuns{
    {PlayerData::gunFragment, DataKeys::GunFragment, GameEvents::OnGunFragmentChanged},
    {PlayerData::gunLevels, DataKeys::GunLevel, GameEvents::OnGunLevelChanged},
    PlayerData::gunCanUpgrade,
    GameEvents::OnNavTipGun,
    GameEvents::OnGunProgressChanged,
};

const Collection<TowerName> kTowers{
    {PlayerData::towerFragment, DataKeys::TowerFragment, GameEvents::OnTowerFragmentChanged},
    {PlayerData::towerLevels, DataKeys::TowerLevel, GameEvents::OnTowerLevelChanged},
    PlayerData::towerCanUpgrade,
    GameEvents::OnNavTipTower,
    GameEvents::OnTowerProgressChanged,
};

} // namespace

void PlayerData::LoadGuns() {
    kGuns.fragments.Load();
    kGuns.levels.Load();
    // Not checked against the levels or the configuration yet; RepairEquipment does that once
    // loading is done.
    equalmentWeapon = ReadEnum(DataKeys::EqualmentWeapon, equalmentWeapon);
}

void PlayerData::LoadTowers() {
    kTowers.fragments.Load();
    kTowers.levels.Load();
    for (const TowerSlot& slot : kTowerSlots) slot.tower = ReadEnum(slot.key, TowerName::None);
}

void PlayerData::GrantStartEquipment() {
    AddGunProgress(kStarterGun, 0, 1);
    // Fragments only: with a level delta of 0 this gun stays locked on a new profile.
    AddGunProgress(kStartPackGun, kStartPackFragments, 0);
    SetEqualmentWeapon(kStarterGun);
    // The starters are unlocked before the second loop equips them, so listeners to the equip
    // event find them owned.
    for (const TowerSlot& slot : kTowerSlots) AddTowerProgress(slot.starter, 0, 1);
    for (const TowerSlot& slot : kTowerSlots) SetEquippedTower(slot.starter);
}

// Levels are capped first, then the slots are checked against them. The results stay in memory
// until a later save.
void PlayerData::RepairEquipment() {
    kGuns.CapLevels();
    kTowers.CapLevels();
    // A missing table says nothing about what is equipped.
    kGuns.KeepUsable(equalmentWeapon, GameConfig::GunDatas().empty() || GameConfig::GetGunData(equalmentWeapon),
                     kStarterGun);
    for (const TowerSlot& slot : kTowerSlots) {
        const TowerData* row = GameConfig::GetTowerData(slot.tower);
        // A tower saved in the slot of another type does not fit, even if it is owned, and gives
        // way to this slot's starter.
        const bool fits = GameConfig::TowerDatas().empty() || (row && row->towerType == slot.type);
        kTowers.KeepUsable(slot.tower, fits, slot.starter);
    }
}

void PlayerData::AddGunProgress(GunName gunName, int fragmentDelta, int levelUpDelta) {
    kGuns.AddProgress(gunName, fragmentDelta, levelUpDelta);
}

void PlayerData::AddTowerProgress(TowerName towerName, int fragmentDelta, int levelUpDelta) {
    kTowers.AddProgress(towerName, fragmentDelta, levelUpDelta);
}

// Does not test whether the gun is unlocked. A locked one would be replaced by the starter when
// RepairEquipment next runs.
void PlayerData::SetEqualmentWeapon(GunName gunName) {
    EnsureLoaded();
    equalmentWeapon = gunName;
    SaveEqualmentWeapon();
    Announce(GameEvents::OnGunEquipped);
}

void PlayerData::SetEquippedTower(TowerName tower) {
    EnsureLoaded();
    for (const TowerSlot& slot : kTowerSlots) {
        // The tower picks its own slot, so a caller cannot put it in one of the wrong type. The
        // other slots keep their towers.
        if (slot.type == ResolveTowerType(tower)) slot.tower = tower;
    }
    SaveEquippedTowers();
    Announce(GameEvents::OnTowerEquipped);
}

TowerName PlayerData::GetEquippedTower(TowerType type) {
    EnsureLoaded();
    const auto slot = std::ranges::find(kTowerSlots, type, &TowerSlot::type);
    // A type without a slot in the table gives None.
    return slot == std::end(kTowerSlots) ? TowerName::None : slot->tower;
}

TowerType PlayerData::ResolveTowerType(TowerName tower) {
    const TowerData* row = GameConfig::GetTowerData(tower);
    return row ? row->towerType : TowerType::Trap;
}

void PlayerData::SaveEqualmentWeapon() { Write(DataKeys::EqualmentWeapon, equalmentWeapon); }

void PlayerData::SaveEquippedTowers() {
    for (const TowerSlot& slot : kTowerSlots) Write(slot.key, slot.tower);
}

// This and the next three are for code that writes the maps directly. They store the whole map and
// announce nothing, unlike the progress methods.
void PlayerData::SaveGunFragment() { kGuns.fragments.Save(); }
void PlayerData::SaveGunLevel() { kGuns.levels.Save(); }
void PlayerData::SaveTowerFragment() { kTowers.fragments.Save(); }
void PlayerData::SaveTowerLevel() { kTowers.levels.Save(); }

} // namespace holdout

/*
 * Decides where the coins go and carries the decision out by taps. Each gun or tower gets a plan
 * of how far its fragments and a given sum can raise it, and the plans compete by the strength
 * they would reach. Planning with unlimited coins gives the goal, planning with the real sum gives
 * what can be done now, and Pursue weighs the two. The shop asks the same goals what is lacking
 * and what is wanted.
 */
#include "playtest/campaign/Errands.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "playtest/campaign/Loadout.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

// Stands for no limit on coins, so that fragments alone bound the plan.
constexpr int kAnyCoins = std::numeric_limits<int>::max();
/// By how much another gun or tower must promise to be stronger for the coins to go to it instead.
constexpr float kWorthChanging = 1.12f;

/// A gun or a tower, and how far it can be raised.
template <class Data>
struct Plan {
    const Data* data = nullptr;
    int level = 0;
    int price = 0; ///< coins

    float Result() const { return Strength(*data, level); }
};

// The row at index level holds the cost of the next level, so a locked item at level 0 starts with
// rows[0]. At level 2 with 25 fragments and 500 coins, a step of 10 fragments and 100 coins is
// taken; the next, needing 20 fragments, is not, as 15 are left. The plan then ends at level 3
// with a price of 100.
template <class Data, class Rows>
Plan<Data> Raise(Plan<Data> plan, const Rows& rows, int fragments, int coins) {
    for (; plan.level < std::ssize(rows); ++plan.level) {
        const auto& next = rows[plan.level];
        if (next.fragmentsRequired > fragments || next.coinsRequired > coins - plan.price) break;
        fragments -= next.fragmentsRequired;
        plan.price += next.coinsRequired;
    }
    return plan;
}

int LevelOf(const GunData& gun) { return PlayerData::gunLevels.at(gun.gunName); }
int LevelOf(const TowerData& tower) { return PlayerData::towerLevels.at(tower.towerName); }

Plan<GunData> PlanFor(const GunData& gun, int coins) {
    return Raise<GunData>({&gun, LevelOf(gun)}, gun.gunLevelDatas, PlayerData::gunFragment.at(gun.gunName), coins);
}

Plan<TowerData> PlanFor(const TowerData& tower, int coins) {
    return Raise<TowerData>({&tower, LevelOf(tower)}, tower.towerLevelDatas,
                            PlayerData::towerFragment.at(tower.towerName), coins);
}

/// The equipped one, unless a rival clearly beats it with that many coins.
template <class Data, class Table>
Plan<Data> Strongest(const Data& equipped, const Table& table, const std::function<bool(const Data&)>& isRival,
                     int coins) {
    Plan<Data> best = PlanFor(equipped, coins);
    // The margin protects the equipped one alone. If it reaches 100, a rival at 110 is passed over
    // and one at 115 is taken; after that, 116 is enough to replace the 115.
    float toBeat = best.Result() * kWorthChanging;
    for (const auto& [name, data] : table) {
        const Plan<Data> plan = PlanFor(*data, coins);
        if (!isRival(*data) || plan.Result() <= toBeat) continue;
        best = plan;
        toBeat = plan.Result();
    }
    return best;
}

Plan<GunData> StrongestGun(int coins) {
    return Strongest<GunData>(
        *GameConfig::GetGunData(PlayerData::equalmentWeapon), GameConfig::GunDatas(), [](auto&) { return true; },
        coins);
}

// Towers compete within their type, because Strength measures damage for some types and health for
// others.
Plan<TowerData> StrongestTower(TowerType type, int coins) {
    return Strongest<TowerData>(
        *GameConfig::GetTowerData(PlayerData::GetEquippedTower(type)), GameConfig::TowerDatas(),
        [&](const TowerData& tower) { return tower.towerType == type; }, coins);
}

template <class Data>
void UpgradeIn(std::string_view popup, const Plan<Data>& plan) {
    // The level is read back from the profile rather than counting taps, so a tap that did nothing
    // is simply repeated.
    RepeatUntil(
        "the upgrades are bought", [&] { return LevelOf(*plan.data) >= plan.level; },
        [&] { Press(fmt::format("{}/Upgrade", popup)); });
    Press(fmt::format("{}/Close", popup));
}

void CarryOut(const Plan<GunData>& plan) {
    const GunData& gun = *plan.data;
    if (gun.gunName != PlayerData::equalmentWeapon) {
        const std::string card = fmt::format("GunPanel/{}", gun.gunName);
        OpenTab("Gun");
        RepeatUntil(
            card + " is shown", [&] { return CanTap(card); }, [] { Press("GunPanel/Right"); });
        // A locked gun is tapped before it is dragged onto the character. The level is read again
        // below, so a plan that ends at level 1 needs no upgrade popup once the gun is unlocked.
        if (LevelOf(gun) == 0) Press(card);
        Drag(card, "GunPanel/Character");
        Pause();
    }
    if (LevelOf(gun) == plan.level) return;
    OpenTab("Gun");
    Press("GunPanel/UpgradeGun");
    UpgradeIn("GunInfoPanel", plan);
}

void CarryOut(const Plan<TowerData>& plan) {
    const TowerData& tower = *plan.data;
    const bool equipped = PlayerData::GetEquippedTower(tower.towerType) == tower.towerName;
    if (equipped && LevelOf(tower) == plan.level) return;
    const std::string card = fmt::format("BuildPanel/{}", tower.towerName);
    OpenTab("Build");
    Press(fmt::format("BuildPanel/{}", tower.towerType));
    // A locked tower takes two taps on its card, the first for the unlocking and the second to
    // select it for the buttons that follow.
    if (LevelOf(tower) == 0) Press(card);
    Press(card);
    if (!equipped) Press("BuildPanel/EquipSelectedTower");
    if (LevelOf(tower) == plan.level) return;
    Press("BuildPanel/Upgrade");
    UpgradeIn("TowerInfoPanel", plan);
}

void RaiseCharacter() {
    const auto rows = GameConfig::PlayerLevelDatas();
    const auto done = [&] {
        return PlayerData::playerLevel >= std::ssize(rows) ||
               PlayerData::playerExp < rows[PlayerData::playerLevel - 1].requiredExp;
    };
    RepeatUntil("the experience is spent", done, [] {
        OpenTab("Character");
        Press("CharacterPanel/Upgrade");
    });
}

/// Buys what the coins reach, and answers what is left of them after saving up for the rest.
template <class Choose>
int Pursue(const Choose& strongest, int coins) {
    // Coins are spent only if the item affordable now is also the goal; otherwise they are saved.
    // With 1000 coins and a goal of 3000, a first part for 400 on the same item leaves 600, of
    // which 300 is passed on. If another item came out strongest for now, nothing is bought and
    // 500 is passed on.
    const auto goal = strongest(kAnyCoins), now = strongest(coins);
    if (now.data == goal.data) CarryOut(now);
    // Half is set aside, so that a dear goal does not starve what comes after it.
    const int left = coins - (now.data == goal.data ? now.price : 0);
    return goal.price > coins ? left / 2 : left;
}

/// In the order in which they get the coins, after the gun.
constexpr std::array kTowerOrder{TowerType::Turret, TowerType::Trap, TowerType::Utility, TowerType::Defense};

} // namespace

void Improve() {
    RaiseCharacter();
    // The sum returned by Pursue, not the wallet, limits the next purchase, so what was set aside
    // stays unspent during this pass.
    int coins = Pursue(StrongestGun, PlayerData::coin);
    for (const TowerType type : kTowerOrder) coins = Pursue(std::bind_front(StrongestTower, type), coins);
}

int CoinsLacking() {
    // Counts the gun and the turret but no other tower type: prices of 3000 and 1500 against 2000
    // coins make 2500 lacking.
    const int price = StrongestGun(kAnyCoins).price + StrongestTower(TowerType::Turret, kAnyCoins).price;
    return std::max(0, price - PlayerData::coin);
}

bool IsWanted(GunName gun) {
    const GunData& goal = *StrongestGun(kAnyCoins).data;
    return gun == goal.gunName || GameConfig::GetGunData(gun)->quality > goal.quality;
}

bool IsWanted(TowerName name) {
    const TowerData& tower = *GameConfig::GetTowerData(name);
    return tower.quality >= StrongestTower(tower.towerType, kAnyCoins).data->quality;
}

} // namespace holdout::playtest

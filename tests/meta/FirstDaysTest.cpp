/*
 * Plays a new player's first two days through the real screens, by tapping controls and comparing
 * figures of the player data before and after. The first day runs in a child process and the
 * second in the parent, so what the second day finds must have come from the saved profile. Shared
 * memory carries the child's final figures across for comparison. The steps of a day build on each
 * other: the tutorial and a won level come before the home screen rewards, and upgrades come last,
 * when there are goods to pay for them.
 */
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Tutorial.h"
#include "support/Belongings.h"
#include "support/Child.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace holdout::playtest {
namespace {

using namespace engine::test;
using P = PlayerData;
using Controls = std::initializer_list<std::string>;

int GunLevels() { return Sum(P::gunLevels); }
int TowerLevels() { return Sum(P::towerLevels); }
// Adds up unlike things on purpose: a reward of whichever kind raises the sum, so callers need not
// know what they will be given.
int Goods() { return P::coin + P::diamond + P::normalTicket + P::advancedTicket + P::playerExp + Fragments(); }

/// What neither a restart nor a new day may change.
auto Belongings() {
    return std::array{P::coin, Goods(), P::playerLevel, GunLevels(), TowerLevels(), ToInt(P::equalmentWeapon)};
}

/// Taps each in turn, lets its icons land and closes the reward popup, if it brings one.
void Use(Controls controls) {
    for (const std::string& control : controls) {
        WaitFor(control);
        Tap(control);
        Wait(2);
        // Either popup may be missing, so both taps are tries, repeated until neither popup is
        // open.
        WaitUntil("the rewards are closed", [] {
            TryTap("OpenBoxPanel/Skip");
            TryTap("GetRewardPanel/Close");
            return !IsOpen("OpenBoxPanel") && !IsOpen("GetRewardPanel");
        });
    }
}

// The figure is a plain function pointer, so a lambda passed here cannot capture. The list must
// not be empty, since its first control names the failure.
void ExpectGain(int (*figure)(), Controls controls) {
    const int before = figure();
    Use(controls);
    EXPECT_GT(figure(), before) << *controls.begin();
}

template <class Rows>
bool AffordsUpgrade(const Rows& rows, int level, int fragments) {
    // Row 0 belongs to level 1, so rows[level] holds the price of the next level. Level 0 means
    // not owned and is no upgrade.
    return level > 0 && fragments >= rows[level].fragmentsRequired && P::coin >= rows[level].coinsRequired;
}

bool TryUpgradeGun() {
    const GunName gun = P::equalmentWeapon;
    if (!AffordsUpgrade(GameConfig::GetGunData(gun)->gunLevelDatas, P::gunLevels[gun], P::gunFragment[gun]))
        return false;
    ExpectGain(GunLevels, {"NavigationPanel/Gun", "GunPanel/UpgradeGun", "GunInfoPanel/Upgrade", "GunInfoPanel/Close"});
    return true;
}

bool TryUpgradeTower() {
    for (const auto& [tower, data] : GameConfig::TowerDatas()) {
        if (!AffordsUpgrade(data->towerLevelDatas, P::towerLevels[tower], P::towerFragment[tower])) continue;
        // The type is chosen before the tower, because cards of other types cannot be tapped.
        ExpectGain(TowerLevels, {"NavigationPanel/Build", fmt::format("BuildPanel/{}", data->towerType),
                                 fmt::format("BuildPanel/{}", tower), "BuildPanel/Upgrade", "TowerInfoPanel/Upgrade",
                                 "TowerInfoPanel/Close"});
        return true;
    }
    return false;
}

void WinSelectedLevel() {
    Use({"NavigationPanel/Home", "HomePanel/StartGame"});
    // A failed assertion leaves this function alone; the caller goes on.
    ASSERT_TRUE(Fight()) << ToString(P::currentLevel);
    Use({"LevelCompletePanel/Confirm"});
}

void ClaimAtHome() {
    for (const char* chest : {"HomePanel/EasyReward", "HomePanel/NormalReward", "HomePanel/HardReward"}) {
        ExpectGain(Goods, {chest, "LevelRewardPanel/GetReward"});
    }
    ExpectGain(Goods, {"HomePanel/Sweep"});
    ExpectGain(Goods, {"HomePanel/SignIn", "SignInPanel/Claim", "SignInPanel/Close"});
    ExpectGain(Goods, {"HomePanel/SevenDay", "SevenDayPanel/ClaimReward", "SevenDayPanel/Close"});
    ExpectGain(Goods, {"HomePanel/Share", "SharePanel/Share", "SharePanel/Get"});
    // Claiming a task is measured by activity, which Goods does not include.
    ExpectGain([] { return P::GetActivity(true); }, {"HomePanel/Task", "TaskPanel/ClaimTask", "TaskPanel/Close"});
    // These screens give nothing, so they are just opened and closed.
    Use({"HomePanel/Codex", "CodexPanel/Close", "HomePanel/Setting", "SettingPanel/Close"});
}

// Which fragments he gets is luck, so he sweeps, for videos if need be, until there are enough.
void UpgradeEverything() {
    ExpectGain([] { return P::playerLevel; }, {"NavigationPanel/Character", "CharacterPanel/Upgrade"});
    // The counter is declared outside both rounds, so towers and gun share the same 12 hours of
    // waiting.
    for (int hoursAway = 0; const auto upgrade : {TryUpgradeTower, TryUpgradeGun}) {
        while (!upgrade()) {
            // Too little energy is left for another sweep, so an hour goes by first.
            if (P::energy <= GameConfig::Economy().easyDifficultyEnergyConsume) {
                ASSERT_LT(hoursAway++, 12) << "no upgrade for a day's energy";
                Away(3600);
            }
            Use({"NavigationPanel/Home", "HomePanel/Sweep"});
        }
    }
}

void PlayFirstDay() {
    PlayTutorial();
    WinSelectedLevel();
    ClaimAtHome();
    ExpectGain(Fragments, {"NavigationPanel/Shop", "ShopPanel/NormalTicketSingleDrawButton"});
    // The shop is still open from the line before, so no navigation is needed.
    ExpectGain(Fragments, {"ShopPanel/RandomItem"});
    UpgradeEverything();
}

void PlaySecondDay() {
    EXPECT_FALSE(IsOpen("TurorialPanel"));
    // The chest claimed yesterday must not be offered a second time.
    EXPECT_FALSE(CanTap("HomePanel/HardReward"));
    EXPECT_FALSE(Find("HomePanel/Sweep/Ad"));
    ExpectGain(Goods, {"HomePanel/SignIn", "SignInPanel/Claim", "SignInPanel/Close"});
    // Yesterday's claim took the first reward, so today's is the second.
    ExpectGain(Goods, {"HomePanel/SevenDay", "SevenDayPanel/ClaimReward#2", "SevenDayPanel/Close"});
    ExpectGain([] { return P::energy; }, {"HomePanel/Supply", "SupplyPanel/Claim", "SupplyPanel/Close"});
    Use({"HomePanel/NextLevel"});
    EXPECT_EQ(P::currentLevel, LevelName::第二关);
}

class FirstDaysTest : public GameTest {};

TEST_F(FirstDaysTest, ANewPlayerUsesEveryScreenAndFindsItAllKeptTheNextDay) {
    const TempFolder profile;
    // An ordinary variable written by the child would stay unchanged in the parent.
    const auto kept = SharedWithChildren<decltype(Belongings())>();
    const auto firstDay = [&] {
        Launch({.profile = profile.Path()});
        PlayFirstDay();
        *kept = Belongings();
        Quit();
        EXPECT_THAT(log.errors, testing::IsEmpty());
    };
    ASSERT_EQ(RunInChild(firstDay), 0);

    // Same profile, but a fresh process and a later date.
    Launch({.profile = profile.Path(), .utc = "2027-01-05T02:00:00"});
    WaitForBoot();
    EXPECT_EQ(Belongings(), *kept);
    PlaySecondDay();
}

} // namespace
} // namespace holdout::playtest

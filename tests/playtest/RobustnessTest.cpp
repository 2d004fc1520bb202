// What must not cost a player his progress or his game. The tests named DISABLED_ are the full forms; see
// docs/playtest.md.
#include <csignal>
#include <ctime>

#include <boost/container_hash/hash.hpp>

#include "battle/control/MapManager.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Prefs.h"
#include "meta/shop/ShopPanel.h"
#include "playtest/Modes.h"
#include "playtest/bot/Bot.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/monkey/Referee.h"
#include "support/Belongings.h"
#include "support/Child.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAssets.h"

namespace holdout::playtest {
namespace {

namespace fs = std::filesystem;
using namespace engine::test;
using namespace testing;

// Takes its deadline from the unscaled clock, because a screen that pauses the game by a scale of
// 0 would otherwise stop the countdown as well.
void PlayAtRandom(std::uint64_t seed, double seconds) {
    Monkey monkey(seed);
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) monkey.Act();
}

// ---- The monkey

TEST(Monkey, FindsNothingFromAnyProfileWithVideosGrantedOrRefused) {
    // Each run happens in a forked child whose memory is lost when it exits, so the panels it
    // reached come back as empty files named after them.
    const TempFolder reached;
    // The seed is set once and counts on through both loops: Empty plays seeds 1 and 2, MidGame 3
    // and 4, Rich 5 and 6.
    for (std::uint64_t seed = 1; const Stage stage : {Stage::Empty, Stage::MidGame, Stage::Rich}) {
        for (const bool refuseAds : {false, true}) {
            const Options options{.seed = seed++, .refuseAds = refuseAds};
            const auto play = [&] {
                const Json result = RunMonkey(options, stage, kSanitized ? 4 : 20);
                EXPECT_EQ(result["ok"], true) << result;
                for (const std::string panel : result["panels"]) reached.Write(panel, "");
            };
            EXPECT_EQ(RunInChild(play), 0) << "seed " << options.seed;
        }
    }
    // Sanitized runs last 4 instead of 20, too short to demand that every panel was reached.
    if (kSanitized) return;
    // The parent launches only now, after the last fork: children copy its state, and the game can
    // be launched only once in a process.
    Launch();
    for (const Template* panel : UIPanelAssets::Find(UIPanelAssets::kName)->panelPrefabs) {
        EXPECT_TRUE(fs::exists(reached.Path() / panel->Name())) << panel->Name() << " was not reached";
    }
}

TEST(Monkey, TheRefereeSeesADoubleGrantADebtAndAFreeze) {
    LaunchAt(Stage::Beginner);
    Referee referee;
    const FrameWatcher watcher([&] { referee.Look(); });
    // Lets a frame pass after each change, so that the watcher sees two grants of 5 one after the
    // other and not a single one of 10.
    const auto addCoins = [](int coins) {
        PlayerData::AddCoin_Diamond_Energy(coins, 0, 0);
        Frame();
    };
    // One claimed day accounts for the first 5 coins. The second 5 have no claim behind them and
    // must be reported.
    PlayerData::MarkDayAsClaimed(1);
    addCoins(5);
    EXPECT_THAT(referee.Violations(), IsEmpty());
    addCoins(5);
    // Takes one coin more than there are: with 30 in the purse it adds -31, which makes -1.
    addCoins(-PlayerData::coin - 1);
    Time::SetScale(0);
    Wait(4);
    EXPECT_THAT(referee.Violations(), ElementsAre(HasSubstr("twice"), HasSubstr("below zero"), HasSubstr("scale")));
}

// ---- The process is killed

constexpr double kDoomedSeconds = 150;

/// A run of the monkey, by the moments at which the game saves.
struct Diary {
    // The room is fixed because the diary lies in memory mapped before the fork. A vector would
    // put its elements on the child's own heap, where the parent can't read them.
    static constexpr int kRoom = 100'000;
    int moments;
    std::size_t digests[kRoom];
    bool traded[kRoom]; ///< Something was paid or granted.
};

// Stands for all saved keys and values in one number, so that a moment in the diary needs no copy
// of the whole profile.
std::size_t ProfileDigest() { return boost::hash_range(Prefs::All().begin(), Prefs::All().end()); }

// A moment counts as a trade when one of these five differs from the moment before. Energy is not
// among them, so spending that alone is no trade.
std::array<int, 5> Purse() {
    using P = PlayerData;
    return {P::coin, P::diamond, P::playerExp, P::normalTicket, P::advancedTicket};
}

// Returns at once and lets the process run on, so the kill lands in the middle of whatever comes
// next. `tv_nsec` must stay below a second, which limits the argument to 999,999; 0 would leave
// the timer unarmed.
void KillIn(long microseconds) {
    sigevent kill{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &kill, &timer);
    const itimerspec when{.it_value = {.tv_nsec = microseconds * 1000}};
    timer_settime(timer, 0, &when, nullptr);
}

/// Shopping and claiming, then a battle to its end, then more.
void LiveADay(const Options& options, const std::function<void()>& atEachMoment) {
    LaunchAt(Stage::MidGame, options);
    const FrameWatcher watcher(atEachMoment);
    PlayAtRandom(options.seed, kDoomedSeconds);
    Monkey(options.seed).GoHome();
    StartBattle(LevelName::第一关);
    Fight();
    PlayAtRandom(options.seed, 10);
}

// Lives one day per seed to fill the diary, then lives it again for each kill and compares the
// profile left behind with the diary. This works only while the same seed leads to the same
// moments in each run, so nothing in LiveADay may depend on real time.
void KillAndReopen(int seeds, int killsEach) {
    for (std::uint64_t seed = 1; std::cmp_less_equal(seed, seeds); ++seed) {
        const auto diary = SharedWithChildren<Diary>();
        const auto keepDiary = [&] {
            LiveADay({.seed = seed}, [&, purse = Purse()]() mutable {
                ASSERT_LT(diary->moments, Diary::kRoom);
                // The exchange hands out the old purse and stores the present one for the next
                // moment. Coins falling from 50 to 45 mark this moment, and the next one compares
                // with 45.
                diary->traded[diary->moments] = std::exchange(purse, Purse()) != Purse();
                diary->digests[diary->moments++] = ProfileDigest();
            });
        };
        ASSERT_EQ(RunInChild(keepDiary), 0);
        std::vector<int> trades;
        // Moment 0 is left out: its purse was compared with the one from before the launch, and a
        // kill needs an earlier moment at which to arm the timer.
        for (int moment = 1; moment < diary->moments; ++moment) {
            if (diary->traded[moment]) trades.push_back(moment);
        }
        ASSERT_FALSE(trades.empty());

        RandomStream random(seed);
        for (int kill = 0; kill < killsEach; ++kill) {
            const TempFolder folder;
            // The first kill goes to the last trade of the day, the others to trades drawn at
            // random. The delay in microseconds varies how far the work after the moment gets.
            const int fatal = kill == 0 ? trades.back() : random.Pick(trades), delay = random.Int(1, 600);
            // Must be shared memory, since a killed child has no chance to report how far it came.
            const auto passed = SharedWithChildren<int>();
            const int status = RunInChild([&] {
                LiveADay({.profile = folder.Path(), .seed = seed}, [&] {
                    // `passed` counts from 1 and the diary from 0. For a trade at moment 7 the
                    // timer is armed when the count reaches 7, at entry 6, so the kill threatens
                    // the very frame that leads to entry 7.
                    if (++*passed == fatal) KillIn(delay);
                });
                // Should the day end before the timer fires, the child waits here for its signal;
                // a normal exit would fail the check of the status.
                pause();
            });
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            const auto reopen = [&] {
                const LogCapture log;
                ASSERT_TRUE(Prefs::Open(folder.Path()));
                // The kill may come before or after the save of the frame under way, so the states
                // on both sides of it are right. A half-saved frame matches neither.
                EXPECT_THAT(ProfileDigest(), AnyOf(diary->digests[*passed - 1], diary->digests[*passed]));
                EXPECT_THAT(log.errors, IsEmpty());
            };
            EXPECT_EQ(RunInChild(reopen), 0) << "seed " << seed << ", killed after moment " << *passed;
        }
    }
}

TEST(Killed, TheProfileIsThatOfTheLastFrame) { KillAndReopen(1, kSanitized ? 1 : 6); }

TEST(Killed, DISABLED_TwoHundredTimes) { KillAndReopen(10, 20); }

/// What a tap in the shop has paid for or claimed, while its icons fly or its box opens, reaches the next start once,
/// whether the game is killed then or quits.
TEST(Killed, WhatIsOnItsWayArrivesOnceAtTheNextStart) {
    using Wealth = std::array<int, 4>;
    // The claimed flag is part of the wealth, so that a claim remembered without its diamonds
    // shows up as a difference too.
    const auto wealth = [] {
        return Wealth{PlayerData::diamond, PlayerData::normalTicket, Fragments(), PlayerData::dailyFreeDiamondClaimed};
    };
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"the free diamonds", [] { Tap("ShopPanel/FreeDiamond"); }},
        {"tickets bought",
         [] { UIManager::Instance()->GetPanel<ShopPanel>()->OnClickBuyNormalTicketSupply(0, false); }},
        {"a box", [] { Tap("ShopPanel/NormalTicketSingleDrawButton"); }},
    };
    for (const auto& [what, act] : cases) {
        const auto before = SharedWithChildren<Wealth>();
        std::map<bool, Wealth> after; // by whether the game was killed
        for (const bool killed : {true, false}) {
            const TempFolder folder;
            const int status = RunInChild([&] {
                LaunchAt(Stage::Beginner, {.profile = folder.Path()});
                // Provides the means for the purchase and the box, so that no case is turned away
                // for lack of diamonds or a ticket.
                PlayerData::AddCoin_Diamond_Energy(0, 10'000, 0);
                PlayerData::AddTicket(1, 0);
                Tap("NavigationPanel/Shop");
                Wait(1);
                *before = wealth();
                act();
                Frame();
                // Proves that the goods are still on their way. If they had landed already, the
                // kill would test nothing.
                ASSERT_TRUE(IsOpen("FlyIconPanel") || IsOpen("OpenBoxPanel")) << what;
                if (killed) raise(SIGKILL);
                Quit();
            });
            if (killed) {
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << what;
            } else {
                ASSERT_EQ(status, 0) << what;
            }

            const auto reopened = SharedWithChildren<Wealth>();
            const auto reopen = [&] {
                const LogCapture log;
                // Both profiles are reopened at the same given time, so the calendar can't cause a
                // difference between them.
                Launch({.profile = folder.Path(), .utc = "2027-01-04T02:10:00"});
                WaitForBoot();
                *reopened = wealth();
                EXPECT_EQ(PlayerData::goodsInFlight, Parcel{}) << what;
                EXPECT_THAT(log.errors, IsEmpty()) << what;
            };
            EXPECT_EQ(RunInChild(reopen), 0) << what;
            after[killed] = *reopened;
        }
        // Without this, goods lost both by the kill and by quitting would still pass the
        // comparison below.
        EXPECT_NE(after[false], *before) << what << ": nothing was delivered";
        EXPECT_EQ(after[true], after[false]) << what << ", from " << PrintToString(*before);
    }
}

// ---- Saved values are damaged

const Prefs::Value kBadValues[] = {
    "}{街", "[-1,2147483647]", "-1", "9223372036854775807", -7, std::numeric_limits<int>::max(), 3e38f};

// Plays in a child, so that the parent stays unlaunched and the children forked later can launch
// the game themselves.
void MakeLivedInProfile(const fs::path& folder) {
    const auto live = [&] {
        LaunchAt(Stage::MidGame, {.profile = folder});
        PlayAtRandom(1, 120);
        Quit();
    };
    ASSERT_EQ(RunInChild(live), 0);
}

/// An empty `key` damages every one.
void ExpectABattleDespite(const fs::path& profile, const std::string& key, const Prefs::Value& bad) {
    // Damages a copy, because the same profile serves for the next bad value.
    const TempFolder copy;
    fs::copy(profile, copy.Path());
    const auto play = [&] {
        const LogCapture log;
        Prefs::Open(copy.Path());
        // Walks over a copy of the entries, since the loop itself writes to the store.
        for (const auto& entry : std::map(Prefs::All())) {
            if (!key.empty() && key != entry.first) continue;
            // The variant holds one of the three types, so one of these lines acts. It ignores the
            // type the key had before: -7 may replace a text.
            if (const auto* text = std::get_if<std::string>(&bad)) Prefs::SetString(entry.first, *text);
            if (const auto* number = std::get_if<int>(&bad)) Prefs::SetInt(entry.first, *number);
            if (const auto* number = std::get_if<float>(&bad)) Prefs::SetFloat(entry.first, *number);
        }
        Launch({.profile = copy.Path(), .utc = "2027-03-01T02:00:00"});
        WaitForBoot();
        Monkey(1).GoHome();
        for (const char* tab : {"Shop", "Gun", "Build", "Character", "Home"}) {
            Tap(fmt::format("NavigationPanel/{}", tab));
            Wait(0.3);
        }
        Away(86'400);
        Tap("HomePanel/StartGame");
        WaitUntil("the battle", [] { return MapManager::Exists(); });
        WaitForScene();
        // Passes on an empty list as well: errors are not required, but those that come must
        // mention ".damaged".
        EXPECT_THAT(log.errors, Each(HasSubstr(".damaged")));
    };
    EXPECT_EQ(RunInChild(play), 0) << key << " = " << PrintToString(bad);
}

TEST(DamagedKeys, AllAtOnce) {
    const TempFolder profile;
    MakeLivedInProfile(profile.Path());
    for (const Prefs::Value& bad : kBadValues) ExpectABattleDespite(profile.Path(), "", bad);
}

TEST(DamagedKeys, DISABLED_EachInTurn) {
    const TempFolder profile;
    MakeLivedInProfile(profile.Path());
    Prefs::Open(profile.Path());
    // Keeps a copy that outlives Close(). The store is closed before the first fork, so that no
    // child inherits it open.
    const auto saved = Prefs::All();
    Prefs::Close();
    // Seven bad values for each key: a profile of 50 keys means 350 launches.
    for (const auto& entry : saved) {
        for (const Prefs::Value& bad : kBadValues) ExpectABattleDespite(profile.Path(), entry.first, bad);
    }
    RecordProperty("keys", static_cast<int>(saved.size()));
}

// ---- Asset files are damaged

std::vector<std::string> AssetFiles() {
    std::vector<std::string> files;
    for (const auto& [folder, extension] :
         {std::pair{"config", ".json"}, {"levels", ".json"}, {"skeletons", ".json"}, {"audio", ".ogg"}}) {
        // Puts the path together again from its parts: "levels" and "level01" give
        // "levels/level01.json".
        for (const auto& name : Assets::List(folder, extension)) files.push_back(folder + ("/" + name) + extension);
    }
    return files;
}

/// The game may be unplayable without the file, but it says so and stays up.
void ExpectNamedAndNoCrash(const std::string& file, bool cutShort) {
    const TempFolder assets;
    for (const std::string& each : AssetFiles()) {
        fs::create_directories((assets.Path() / each).parent_path());
        // The other files are links to the real ones, so only the chosen one is missing, or is
        // written below as its first half.
        if (each != file) fs::create_symlink(Assets::Folder() / each, assets.Path() / each);
    }
    const std::string content = *Assets::Read(file);
    if (cutShort) assets.Write(file, std::string_view(content).substr(0, content.size() / 2));

    const auto check = [&] {
        const Json result = RunCheck({.assets = assets.Path()});
        EXPECT_THAT(LineOf(result), HasSubstr(fs::path(file).stem()));
        const auto problems = result["problems"].get<std::vector<std::string>>();
        // A problem may be reported only once, even if several parts of the game need the file.
        for (const std::string& line : problems) EXPECT_EQ(std::ranges::count(problems, line), 1) << line;
    };
    const auto play = [&] {
        // Errors are expected here, so they are collected and not looked at.
        const LogCapture quiet;
        try {
            LaunchAt(Stage::MidGame, {.assets = assets.Path()});
            PlayAtRandom(1, 40);
            StartBattle(LevelName::第一关);
            FightFor(20);
        } catch (const Failure&) {
            // A Failure only means that the game could not be played on. Another second must still
            // pass without a crash.
            Wait(1);
        }
    };
    EXPECT_EQ(RunInChild(check), 0) << file << (cutShort ? " cut short" : " missing");
    EXPECT_EQ(RunInChild(play), 0) << file << (cutShort ? " cut short" : " missing");
}

TEST(DamagedAssets, OneOfEachKind) {
    bool cutShort = false;
    for (const char* file : {"config/GunConfigAsset.json", "config/SpritesConfig.json", "levels/level01.json",
                             "skeletons/character/front.json"}) {
        // Flips before each call: the first and third files are cut short, the second and fourth
        // are missing.
        ExpectNamedAndNoCrash(file, cutShort = !cutShort);
    }
}

TEST(DamagedAssets, DISABLED_EachInTurn) {
    for (const std::string& file : AssetFiles()) {
        for (const bool cutShort : {false, true}) ExpectNamedAndNoCrash(file, cutShort);
    }
}

} // namespace
} // namespace holdout::playtest

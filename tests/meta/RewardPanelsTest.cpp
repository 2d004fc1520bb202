/*
 * Follows the sign-in calendar, the seven-day calendar, the energy supply and the share popup
 * across days. Time passes in two ways: WallClock::Advance with a wait turns the day while a panel
 * is open, and Away sends the game out and brings it back later. A claim is recorded at the tap,
 * but many rewards reach PlayerData only when their icons land or the game goes out. The tests
 * therefore read the balance on both sides of that moment.
 */
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/WallClock.h"
#include "meta/rewards/CheckInCell.h"
#include "meta/rewards/SharePanel.h"
#include "meta/rewards/SupplyPanel.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kHour = 3600, kDay = 24 * kHour, kFlightSeconds = 1;

class RewardPanelsTest : public GameTest {
protected:
    // Taps a button on the home screen, so a popup opened earlier must have been closed first.
    static void Open(const std::string& button) {
        Tap("HomePanel/" + button);
        Wait(0.6);
    }
    static void CloseRewards() {
        ASSERT_TRUE(IsOpen("GetRewardPanel"));
        Tap("GetRewardPanel/Close");
        Tap("GetRewardPanel/Close");
    }
    /// The numbers of the cells that breathe.
    static std::vector<int> Breathing(std::string_view cells) {
        std::vector<int> days;
        // Counts cells from 1 until one is not found. The cells must be numbered without gaps, or
        // the later ones would be missed.
        for (int day = 1; const Object* cell = Find(fmt::format("{}#{}", cells, day)); ++day) {
            if (Tween::IsTweening(*cell)) days.push_back(day);
        }
        return days;
    }
    /// In the order of `SignRewardType`.
    static std::array<int, 5> Wallet() {
        // The order matters because a test uses the reward type's number as an index into this
        // array.
        return {PlayerData::coin, PlayerData::diamond, PlayerData::energy, PlayerData::normalTicket,
                PlayerData::advancedTicket};
    }
};

TEST_F(RewardPanelsTest, EachSignInPaysOnLandingAndOnlyOnce) {
    LaunchAt(Stage::Beginner);
    for (const SignInData& row : std::span(GameConfig::SignInConfig()->signInDatas).first(5)) {
        SCOPED_TRACE(ToInt(row.day));
        Open("SignIn");
        EXPECT_THAT(Breathing("SignInPanel/CheckInCell"), ElementsAre(ToInt(row.day)));
        // Taken before the claim and compared again after two taps: at that point nothing may have
        // been paid yet, and the second tap just brings up the tip.
        auto expected = Wallet();
        Tap("SignInPanel/Claim");
        Tap("SignInPanel/Claim");
        EXPECT_EQ(TextOf("TipPopup"), "今天已经签到过了！");
        EXPECT_EQ(Wallet(), expected);
        EXPECT_THAT(Breathing("SignInPanel/CheckInCell"), ElementsAre());

        // Going out with the icons still in the air loses nothing.
        Tap("SignInPanel/Close");
        // Settles the reward still in flight and also moves on to the next day, which the next
        // pass of the loop needs.
        Away(kDay);
        // Added once, although the button was tapped twice.
        expected[ToInt(row.rewardType)] += row.rewardAmount;
        EXPECT_EQ(Wallet(), expected);
    }
}

TEST_F(RewardPanelsTest, LeftOpenOverMidnightTheCalendarsShowTheNewDay) {
    LaunchAt(Stage::Beginner);
    Open("SignIn");
    Tap("SignInPanel/Claim");
    EXPECT_THAT(Breathing("SignInPanel/CheckInCell"), ElementsAre());
    WallClock::Advance(14 * kHour); // from 10:00 in China
    Wait(1);
    EXPECT_THAT(Breathing("SignInPanel/CheckInCell"), ElementsAre(2));
    Tap("SignInPanel/Close");

    Open("SevenDay");
    for (const int day : {1, 2}) {
        Tap(fmt::format("SevenDayPanel/ClaimReward#{}", day));
        Wait(kFlightSeconds);
        // TryTap because the reward panel need not be open after both days.
        TryTap("GetRewardPanel/Close");
    }
    EXPECT_THAT(Breathing("SevenDayPanel/Day"), ElementsAre());
    WallClock::Advance(kDay);
    Wait(1);
    EXPECT_THAT(Breathing("SevenDayPanel/Day"), ElementsAre(3));
}

TEST_F(RewardPanelsTest, AMissedSignInStaysEmptyAndANewCycleClearsTheTicks) {
    LaunchAt(Stage::Beginner);
    // Day 1 plus 11 is day 12. Of the days so far only this one gets signed, so a second tick
    // anywhere in the panel would mean that a missed day was marked.
    Away(11 * kDay);
    Open("SignIn");
    Tap("SignInPanel/Claim");
    EXPECT_THAT(TextOf("SignInPanel/CheckInCell#12"), HasSubstr("第十二天"));
    EXPECT_TRUE(Find("SignInPanel/CheckInCell#12/Claimed"));
    EXPECT_FALSE(Find("SignInPanel/Claimed#2"));
    Tap("SignInPanel/Close");

    // Day 12 plus 4 would be 16. The calendar has 15 days, so it starts over at 1 with its ticks
    // cleared.
    Away(4 * kDay);
    Open("SignIn");
    EXPECT_FALSE(Find("SignInPanel/Claimed"));
    EXPECT_THAT(Breathing("SignInPanel/CheckInCell"), ElementsAre(1));
}

TEST_F(RewardPanelsTest, WithoutTheirTablesTheCalendarsGrantNothing) {
    LaunchAt(Stage::Beginner);
    GameConfig::signInConfigAsset = nullptr;
    GameConfig::sevenDayConfigAsset = nullptr;
    Open("SignIn");
    Tap("SignInPanel/Claim");
    Tap("SignInPanel/Close");
    Open("SevenDay");
    Tap("SevenDayPanel/ClaimReward");
    EXPECT_FALSE(PlayerData::IsDayClaimed(1) || PlayerData::IsSevenDayClaimed(1));
    // Takes the messages out of the log while comparing them: these three, in this order, and no
    // others.
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre("签到配置为空！", "未找到第1天的签到数据！", "七日签到配置为空！"));
}

TEST(CheckInCellTest, WritesNumbersInChinese) {
    // Covers the forms that differ: ten without a leading one, round tens without a trailing
    // digit, and full pairs. 0 and 100 lie outside the range and come back as plain digits.
    const std::pair<int, const char*> cases[] = {{0, "0"},     {7, "七"},      {10, "十"},  {15, "十五"},
                                                 {20, "二十"}, {99, "九十九"}, {100, "100"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(CheckInCell::ToChineseNumber(number), text);
}

TEST_F(RewardPanelsTest, TheSevenDaysAreClaimedInAnyOrderOnceTheyAreDue) {
    LaunchAt(Stage::Beginner);
    // The rows are out of order and leave gaps on purpose, so the days must be matched by their
    // value and not by their position in the table.
    const_cast<SevenDayConfigAsset*>(GameConfig::SevenDayConfig())->sevenDayDatas = {
        {DayOfWeek::第三天, SevenDayRewardType::钻石, 40},
        {DayOfWeek::第二天, SevenDayRewardType::沙鹰, 10},
        {DayOfWeek::第五天, SevenDayRewardType::金币, 1}};
    Away(kDay);
    // Each return counts as one day however long the absence was. After one and then five days
    // away, day 3 is due and day 5 is still two days off.
    Away(5 * kDay);
    Open("SevenDay");
    EXPECT_THAT(Breathing("SevenDayPanel/Day"), ElementsAre(2, 3));
    Tap("SevenDayPanel/ClaimReward#5");
    EXPECT_EQ(TextOf("TipPopup"), "还需2天可领取该奖励！");

    const int diamonds = PlayerData::diamond;
    Tap("SevenDayPanel/ClaimReward#3");
    Tap("SevenDayPanel/ClaimReward#3");
    EXPECT_EQ(TextOf("TipPopup"), "该奖励已领取！");
    EXPECT_EQ(PlayerData::diamond, diamonds);
    Wait(kFlightSeconds);
    EXPECT_EQ(PlayerData::diamond, diamonds + 40);

    const int fragments = PlayerData::gunFragment[GunName::沙漠之鹰];
    EXPECT_EQ(TextOf("SevenDayPanel/Day#2"), "第二天 x1");
    Tap("SevenDayPanel/ClaimReward#2");
    // The fragments are there straight after the tap, without the wait that the diamonds above
    // needed.
    EXPECT_EQ(PlayerData::gunFragment[GunName::沙漠之鹰], fragments + 10);
    CloseRewards();
    EXPECT_THAT(Breathing("SevenDayPanel/Day"), ElementsAre());
}

TEST(SupplyScheduleTest, CountsTheTimesAfterTheStartUpToTheEnd) {
    const auto at = [](std::string_view key) { return SupplyPanel::ParseCstKey(key, {}); };
    // The supply times are 06:00, 12:00 and 18:00. The start is excluded and the end included:
    // 05:59:59 to 06:00:00 counts 1, while 06:00:00 to 11:59:59 counts 0. The long span takes
    // 18:00 on the first day and three times on each of the next two, 7 in all. An end before the
    // start counts 0.
    const std::tuple<const char*, const char*, int> cases[] = {{"20270104055959", "20270104060000", 1},
                                                               {"20270104060000", "20270104115959", 0},
                                                               {"20270103200000", "20270104130000", 2},
                                                               {"20261231175959", "20270102180000", 7},
                                                               {"20270105000000", "20270104000000", 0}};
    for (const auto& [start, end, count] : cases) {
        EXPECT_EQ(SupplyPanel::CountPassedTriggers(at(start), at(end)), count) << start;
    }
    // In turn: empty, without a time, a day that February lacks, hour 24, and a minus sign among
    // the digits. They must yield the default DateTime, not a nearby valid one.
    for (const char* bad : {"", "20270104", "20270230120000", "20270104240000", "2027010412-100"}) {
        EXPECT_EQ(at(bad), DateTime()) << bad;
    }
}

TEST_F(RewardPanelsTest, TheSupplyArrivesWhileOpenIsCappedAndPaysOnLanding) {
    Options options;
    options.utc = "2027-01-04T03:59:48"; // just before noon in China
    LaunchAt(Stage::Beginner, options);
    const BasicGameConfig& economy = GameConfig::Economy();
    Open("Supply");
    Tap("SupplyPanel/Claim");
    EXPECT_EQ(TextOf("TipPopup"), "暂无可领取体力");
    // Carries the open panel from just before noon to just after it, so exactly one refill
    // arrives.
    Wait(15);
    EXPECT_EQ(TextOf("SupplyPanel/Store"), fmt::format("已累计:{}", economy.supplyEnergyRefilCount));
    Tap("SupplyPanel/Close");

    // Far more supply times than the store can hold, so what is paid is the cap. The second tap
    // finds the store empty and must not pay it again.
    Away(400 * kDay);
    Open("Supply");
    const int energy = PlayerData::energy;
    Tap("SupplyPanel/Claim");
    Tap("SupplyPanel/Claim");
    EXPECT_EQ(TextOf("SupplyPanel/Store"), "已累计:0");
    EXPECT_EQ(PlayerData::energy, energy);
    Wait(kFlightSeconds);
    EXPECT_EQ(PlayerData::energy, energy + economy.supplyEnergyCountTotal);
    EXPECT_EQ(PlayerData::GetTaskProgress(PlayerData::GetTaskIdByType(TaskType::后勤领取体力, true), true), 1);
}

TEST_F(RewardPanelsTest, TheFirstSupplyCountsFromTheLastGoingOut) {
    LaunchAt(Stage::Beginner); // at ten in China
    // From 10:00 to 19:00 the supply times 12:00 and 18:00 go by, hence two refills.
    Away(9 * kHour);
    Open("Supply");
    EXPECT_EQ(PlayerData::supplyAccumulatedEnergy, 2 * GameConfig::Economy().supplyEnergyRefilCount);
}

TEST_F(RewardPanelsTest, SharingPaysTheFirstRewardOnceAndThenOneEachDay) {
    LaunchAt(Stage::Beginner);
    *const_cast<ShareRewardConfigAsset*>(GameConfig::ShareRewardConfig()) = {{{BonusRType::钻石, 100}},
                                                                             {{BonusRType::钻石, 7}}};
    // The first pass takes the one-time reward and the next two the daily one. Within a pass the
    // popup is opened again on the same day: sharing still works but shows the check mark and
    // offers nothing to claim.
    for (const int reward : {100, 7, 7}) {
        const int diamonds = PlayerData::diamond;
        Open("Share");
        EXPECT_EQ(TextOf("SharePanel/Rewards"), fmt::format(" x{}", reward));
        EXPECT_FALSE(CanTap("SharePanel/Get"));
        Tap("SharePanel/Share");
        Tap("SharePanel/Get");
        EXPECT_EQ(PlayerData::diamond, diamonds + reward);
        CloseRewards();

        Open("Share");
        Tap("SharePanel/Share");
        EXPECT_TRUE(Find("SharePanel/Check"));
        EXPECT_FALSE(CanTap("SharePanel/Get"));
        Tap("SharePanel/Close");
        Away(kDay);
    }
}

TEST_F(RewardPanelsTest, YesterdaysShareDoesNotClaimTodaysReward) {
    LaunchAt(Stage::Beginner);
    // Marks the one-time reward as long past, so that what follows concerns the daily one.
    PlayerData::firstShareDone = PlayerData::firstShareRewardClaimed = true;
    Open("Share");
    Tap("SharePanel/Share");
    Away(kDay);
    Frame();
    EXPECT_FALSE(Find("SharePanel/Get"));

    // The press that brings the game back is handled ahead of the popup's next update.
    Tap("SharePanel/Share");
    // With its updates off, the popup keeps showing yesterday's claim button. The claim itself has
    // to notice that the share belongs to another day.
    UIManager::Instance()->GetPanel<SharePanel>()->SetEnabled(false);
    Away(kDay);
    Tap("SharePanel/Get");
    EXPECT_FALSE(PlayerData::dailyShareRewardClaimed || IsOpen("GetRewardPanel"));
}

TEST_F(RewardPanelsTest, AFailedShareEarnsNothing) {
    Options options;
    // The option that refuses videos makes sharing fail as well.
    options.refuseAds = true;
    LaunchAt(Stage::Beginner, options);
    Open("Share");
    Tap("SharePanel/Share");
    EXPECT_FALSE(CanTap("SharePanel/Get"));
    EXPECT_FALSE(PlayerData::firstShareDone);
}

} // namespace
} // namespace holdout::playtest

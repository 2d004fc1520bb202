/*
 * Plays through the shop: treasure boxes, the day's offers, free diamonds and the supply packs.
 * OpenShop sets exact balances and fixed box odds, so that expected gains can be worked out by
 * hand. Purchases are recorded at the tap, while goods may arrive only after a flight, and the
 * tests look at both moments and sometimes call PlayerData::Load to prove that the result was
 * saved. Several tests turn the day in play or while away, because offers and daily counters must
 * change once and only once.
 */
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/WallClock.h"
#include "engine/gui/ScrollView.h"
#include "engine/storage/Prefs.h"
#include "meta/shop/ShopPanel.h"
#include "services/TimeManager.h"
#include "support/Belongings.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr double kFlightSeconds = 1, kBoxSeconds = 2, kHour = 3600;
/// From the wall clock's default start, 10:00 in China.
constexpr double kSecondsToMidnight = 14 * kHour;

int Progress(TaskType type, bool isDaily = true) {
    return PlayerData::GetTaskProgress(PlayerData::GetTaskIdByType(type, isDaily), isDaily);
}

class ShopTest : public GameTest {
protected:
    /// With that much to spend, and boxes that hold three fragments (normal) and five (advanced) an opening.
    static void OpenShop(int coins, int diamonds, int normalTickets, int advancedTickets, const Options& options = {}) {
        LaunchAt(Stage::Beginner, options);
        // The Add functions take differences, so the current balance is subtracted to arrive at
        // exactly the wanted one. This and the odds are set before Reopen shows the shop.
        PlayerData::AddCoin_Diamond_Energy(coins - PlayerData::coin, diamonds - PlayerData::diamond, 0);
        PlayerData::AddTicket(normalTickets - PlayerData::normalTicket, advancedTickets - PlayerData::advancedTicket);
        for (TreasureBoxLevelData& row : BoxRows()) {
            // Only positive weights count. Green 7 against blue 1 makes blue 1 in 8, and with
            // weight1 negative the fragment count can only be three.
            row.normalTreasureBoxData = {.greenQuality = 7, .blueQuality = 1, .weight1 = -4, .weight3 = 1};
            row.rareTreasureBoxData = {.goldQuality = 1, .weight5 = 1};
        }
        Reopen();
    }
    static void Reopen() {
        Tap("NavigationPanel/Shop");
        Wait(1);
    }
    static void ScrollTo(const std::string& section) {
        Object& list = Require("ShopPanel/List");
        ScrollView& view = *list.Get<ScrollView>();
        // The shop list is longer than its window, so a section has to be moved into view before
        // its cells can be tapped. The shift is measured in the list's own coordinates and added
        // to the present offset, so it works from any scroll position.
        const Vec2 place = list.WorldToLocal(list.Find("Content/" + section)->WorldRect().Center());
        view.SetOffset(view.Offset() - place.y);
        Frame();
    }
    static void CloseRewards() {
        ASSERT_TRUE(IsOpen("GetRewardPanel"));
        Tap("GetRewardPanel/Close");
        // The first tap may already have closed the panel, so the second is allowed to miss. The
        // check below makes sure that it is gone.
        TryTap("GetRewardPanel/Close");
        ASSERT_FALSE(IsOpen("GetRewardPanel"));
    }
    static void DrawAndSkip(std::string_view button) {
        Tap(button);
        Tap("OpenBoxPanel/Skip");
        CloseRewards();
    }

    static ShopPanel& Shop() { return *UIManager::Instance()->GetPanel<ShopPanel>(); }
    static const BasicGameConfig& Economy() { return GameConfig::Economy(); }
    // A writable view onto the game's own table, not a copy: whatever a test writes here is what
    // the next draw uses.
    static std::span<TreasureBoxLevelData> BoxRows() {
        const auto rows = GameConfig::TreasureBoxLevelDatas();
        return {const_cast<TreasureBoxLevelData*>(rows.data()), rows.size()};
    }
    // Read from the present offers at the moment of the call, so the value changes when a new day
    // is dealt.
    static int FirstPrice() { return PlayerData::dailyShopItems[0].unitPrice * PlayerData::dailyShopItems[0].count; }
};

// ---- Treasure boxes

TEST_F(ShopTest, TheDrawIsMadeOnceWithTheTicketsAndShownWhenTheBoxHasOpened) {
    // 19 tickets pay for one draw of ten and leave 9, too few for another. The single advanced
    // ticket is likewise short of ten.
    OpenShop(0, 0, 19, 1);
    const int before = Fragments();
    Tap("ShopPanel/NormalTicketTenDrawButton");
    EXPECT_EQ(TextOf("ShopPanel/NormalTicketBox/Tickets"), "9");
    // Ten openings at three fragments each, credited while the box is still opening. The same
    // total after the animation shows that it grants nothing itself.
    EXPECT_EQ(Fragments(), before + 30);
    EXPECT_FALSE(IsOpen("GetRewardPanel"));
    Wait(kBoxSeconds);
    EXPECT_EQ(Fragments(), before + 30);
    CloseRewards();

    Tap("ShopPanel/NormalTicketTenDrawButton");
    EXPECT_EQ(TextOf("TipPopup"), "普通抽奖券不足");
    Tap("ShopPanel/AdvancedTicketTenDrawButton");
    EXPECT_EQ(TextOf("TipPopup"), "高级抽奖券不足");

    DrawAndSkip("ShopPanel/AdvancedTicketSingleDrawButton");
    // After a skip, neither the end of the animation nor a return to the game may show the reward
    // a second time.
    Wait(kBoxSeconds);
    Away(1);
    EXPECT_FALSE(IsOpen("OpenBoxPanel") || IsOpen("GetRewardPanel"));
    // Reads the saved state back, so the checks below hold for a restart too: 30 + 5 fragments and
    // 10 + 1 openings.
    PlayerData::Load();
    EXPECT_EQ(Fragments(), before + 35);
    EXPECT_EQ(PlayerData::normalTicket, 9);
    EXPECT_EQ(PlayerData::advancedTicket, 0);
    EXPECT_EQ(Progress(TaskType::抽取武器箱), 11);
    EXPECT_EQ(Progress(TaskType::抽取普通武器箱, false), 10);
    EXPECT_EQ(Progress(TaskType::抽取高级武器箱, false), 1);
    const int exp = 10 * Economy().normalTreasureBoxOpenOneExp + Economy().rareTreasureBoxOpenOneExp;
    EXPECT_EQ(TextOf("ShopPanel/BoxLevel"), "LV.2");
    // Level 2 has been reached, so its threshold in row 1 is taken off the experience and the
    // progress is shown against row 2.
    EXPECT_EQ(TextOf("ShopPanel/BoxExp"),
              fmt::format("{} / {}", exp - BoxRows()[1].requiredExp, BoxRows()[2].requiredExp));
}

TEST_F(ShopTest, APaidDrawIsShownWhenTheGameGoesOutOrAnotherBoxOpensAndKeptOnQuitting) {
    OpenShop(0, 0, 3, 0);
    const int before = Fragments();
    Tap("ShopPanel/NormalTicketSingleDrawButton");
    Away(1);
    EXPECT_EQ(Fragments(), before + 3);
    CloseRewards();

    Tap("ShopPanel/NormalTicketSingleDrawButton");
    Shop().AdvancedTicketDraw(1); // as a video's late reward does
    // 3 from the draw before, 3 from this one and 5 from the advanced box. The second box pushes
    // the first reward into view at once and shows its own after its opening time, hence two
    // closings.
    EXPECT_EQ(Fragments(), before + 11);
    CloseRewards();
    Wait(kBoxSeconds);
    CloseRewards();
    EXPECT_EQ(Fragments(), before + 11);

    Tap("ShopPanel/NormalTicketSingleDrawButton");
    // Quits while the box is still opening. The fragments must already be in the save: 11 + 3 =
    // 14.
    Quit();
    PlayerData::Load();
    EXPECT_EQ(Fragments(), before + 14);
}

TEST_F(ShopTest, WithoutTicketsASingleDrawCostsAVideoUntilThoseAreUsed) {
    OpenShop(0, 0, 1, 0);
    PlayerData::treasureBoxPage_NormalADDrawCount = PlayerData::treasureBoxPage_RareADDrawCount = 1;
    const UISprites& sprites = GameConfig::SpritesConfig()->uiSprites;
    const int before = Fragments();
    // The first pass uses the ticket and the second the video, and the button's picture shows
    // beforehand which one it will take.
    for (const Sprite* face : {sprites.singleDrawIconButton, sprites.useAdIconButton}) {
        EXPECT_EQ(Shop().normalTicketSingleDrawButtonImage->sprite, face);
        DrawAndSkip("ShopPanel/NormalTicketSingleDrawButton");
    }
    EXPECT_EQ(Shop().normalTicketSingleDrawButtonImage->sprite, sprites.unuseAdIconButton);
    EXPECT_FALSE(CanTap("ShopPanel/NormalTicketSingleDrawButton"));
    // The video for a normal draw does not count towards the task, whereas the one for an advanced
    // draw below does.
    EXPECT_EQ(Progress(TaskType::看广告), 0);

    DrawAndSkip("ShopPanel/AdvancedTicketSingleDrawButton");
    EXPECT_EQ(Progress(TaskType::看广告), 1);
    EXPECT_EQ(Fragments(), before + 11);
    PlayerData::Load();
    EXPECT_EQ(PlayerData::treasureBoxPage_NormalADDrawCount + PlayerData::treasureBoxPage_RareADDrawCount, 0);
}

TEST_F(ShopTest, TheBoxGainsSeveralLevelsAtOnceStopsAtTheLastAndShowsItsOdds) {
    OpenShop(0, 0, 0, 0);
    int toTheTop = 0;
    // Leaves out the first row, since the box starts on that level. The sum is what it takes to
    // climb from there to the last one.
    for (const TreasureBoxLevelData& row : BoxRows().subspan(1)) toTheTop += row.requiredExp;
    Shop().AddTreasureBoxExp(toTheTop + 5000);
    Shop().AddTreasureBoxExp(7);
    EXPECT_EQ(PlayerData::treasureBoxLevel, std::ssize(BoxRows()));
    EXPECT_EQ(TextOf("ShopPanel/BoxLevel"), "LV.MAX");
    // 5000 over the top and 7 added later. At the last level experience keeps adding up, without a
    // target.
    EXPECT_EQ(TextOf("ShopPanel/BoxExp"), "5007");

    BoxRows().back().rareTreasureBoxData = {};
    Tap("ShopPanel/CheckTip");
    EXPECT_THAT(TextOf("ShopPanel/ChestTip"), HasSubstr(fmt::format("等级{} 宝箱概率", BoxRows().size())));
    // Blue is 1 of 8 in the normal box. The advanced column has no weights left and must read zero
    // instead of dividing by their sum.
    EXPECT_EQ(TextOf("ShopPanel/Row#2"), "蓝色碎片 12.50% 0.00%");
    Tap("ShopPanel/CloseTip");
    EXPECT_FALSE(Find("ShopPanel/ChestTip"));
}

TEST_F(ShopTest, ABoxWithoutOddsGivesNothingAndSaysWhatIsMissing) {
    OpenShop(0, 0, 2, 1);
    const int before = Fragments();
    const auto draw = [this](std::string_view box) {
        Tap(fmt::format("ShopPanel/{}TicketSingleDrawButton", box));
        Tap("OpenBoxPanel/Skip");
        return std::exchange(log.errors, {});
    };
    // Three gaps from the narrowest to the widest: one box type without odds, a level without any,
    // and a level number outside the table. Each has its own message, and `draw` empties the log
    // in between so that they cannot mix.
    BoxRows()[0].rareTreasureBoxData = {};
    EXPECT_THAT(draw("Advanced"), testing::ElementsAre("[ShopPanel] 未找到高级宝箱配置"));
    BoxRows()[0] = {};
    EXPECT_THAT(draw("Normal"), testing::ElementsAre("[ShopPanel] 未找到等级1的宝箱配置"));
    PlayerData::treasureBoxLevel = 0;
    EXPECT_THAT(draw("Normal"), testing::ElementsAre("[ShopPanel] 宝箱等级无效：0"));
    EXPECT_EQ(Fragments(), before);
    EXPECT_EQ(Progress(TaskType::抽取武器箱) + PlayerData::treasureBoxExp, 0);
}

TEST(FragmentCount, FollowsThePositiveWeightsAndIsOneWithoutAny) {
    // Without a positive weight there is nothing to choose from, and the result falls back to one
    // fragment.
    EXPECT_EQ(ShopPanel::PickFragmentCount({.weight3 = -2, .weight10 = 0}), 1);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[ShopPanel::PickFragmentCount({.weight1 = 1, .weight3 = -9, .weight10 = 3})];
    // No draw may land on the count with the negative weight. Ten has 3 of the 4 parts, about 3000
    // of 4000; the spread is near 27, so a margin of 200 hardly ever fails by chance.
    EXPECT_EQ(seen[1] + seen[10], 4000);
    EXPECT_NEAR(seen[10], 3000, 200);
}

// ---- The day's offers

TEST_F(ShopTest, AnOfferIsSoldOnceForExactlyItsPrice) {
    // One coin short of the first offer, 40 x 3 = 120. After the refusal 11 more make 130, which
    // pays for the second offer at 10 and then the first at 120, down to exactly 0.
    OpenShop(119, 0, 0, 0);
    PlayerData::dailyShopItems[0] = {.gunId = ToInt(GunName::AK47), .unitPrice = 40, .count = 3};
    PlayerData::dailyShopItems[1] = {.towerId = ToInt(TowerName::捕兽夹), .unitPrice = 5, .count = 2};
    Shop().ForceRebuildDailyItems();
    Wait(1);
    // The cells are numbered one ahead of the buy buttons: the first offer is DailyItem#2 but
    // RandomItem.
    EXPECT_THAT(TextOf("ShopPanel/DailyItem#2"), testing::AllOf(HasSubstr("AK47"), HasSubstr("x3"), HasSubstr("120")));
    const int guns = PlayerData::gunFragment[GunName::AK47], towers = PlayerData::towerFragment[TowerName::捕兽夹];

    Tap("ShopPanel/RandomItem");
    EXPECT_EQ(TextOf("TipPopup"), "金币不足");
    PlayerData::AddCoin_Diamond_Energy(11, 0, 0);
    Tap("ShopPanel/RandomItem#2");
    Tap("ShopPanel/RandomItem");
    PlayerData::Load();
    EXPECT_EQ(PlayerData::coin, 0);
    EXPECT_EQ(PlayerData::gunFragment[GunName::AK47], guns + 3);
    EXPECT_EQ(PlayerData::towerFragment[TowerName::捕兽夹], towers + 2);
    EXPECT_EQ(Progress(TaskType::商店购买), 2);

    // Builds the cells anew from the data, so the sold-out state has to come from there and not
    // from the old widgets.
    Shop().ForceRebuildDailyItems();
    Wait(1);
    EXPECT_FALSE(CanTap("ShopPanel/RandomItem"));
    EXPECT_TRUE(Find("ShopPanel/DailyItem#2/SoldOut"));
    EXPECT_TRUE(CanTap("ShopPanel/RandomItem#3"));
}

TEST_F(ShopTest, RefreshesAreFreeFirstAndThenCostVideos) {
    OpenShop(100'000, 0, 0, 0);
    PlayerData::dailyFreeRefreshDailyShopTime = PlayerData::dailyAdRefreshDailyShopTime = 1;
    for (const int videos : {0, 1}) {
        // Buys something first, so that each refresh has a sold-out mark to clear.
        Tap("ShopPanel/RandomItem");
        EXPECT_EQ(TextOf("ShopPanel/RefreshDailyItems"), videos == 0 ? "免费刷新" : "刷新");
        Tap("ShopPanel/RefreshDailyItems");
        Wait(1);
        EXPECT_FALSE(Find("ShopPanel/SoldOut"));
        EXPECT_EQ(Progress(TaskType::看广告), videos);
    }
    EXPECT_FALSE(CanTap("ShopPanel/RefreshDailyItems"));
    // Still six cells after two refreshes: the old ones were removed and not added to.
    EXPECT_EQ(Shop().dailyItemRoot->Children().size(), 6u);
    const auto shown = PlayerData::dailyShopItems;
    PlayerData::Load();
    EXPECT_EQ(PlayerData::dailyShopItems, shown);
    EXPECT_EQ(PlayerData::dailyFreeRefreshDailyShopTime + PlayerData::dailyAdRefreshDailyShopTime, 0);
}

TEST_F(ShopTest, DiamondsAreFreeOnceThenForVideosThenSoldOutUntilTheNextDay) {
    OpenShop(0, 0, 0, 0);
    const int amount = Economy().dailyFreeDiamondAmount, videos = Economy().dailyAdClaimDiamondAmount;
    EXPECT_FALSE(Find("ShopPanel/FreeDiamond/Mark"));
    Tap("ShopPanel/FreeDiamond");
    EXPECT_TRUE(Find("ShopPanel/FreeDiamond/Mark"));
    EXPECT_EQ(PlayerData::diamond, 0);
    // Tapped without waiting, so several flights overlap. Each has to land in full: the free
    // amount plus one for each video.
    for (int i = 0; i < videos; ++i) Tap("ShopPanel/FreeDiamond");
    Wait(kFlightSeconds);
    EXPECT_EQ(PlayerData::diamond, amount * (1 + videos));
    EXPECT_EQ(Progress(TaskType::看广告), videos);
    EXPECT_FALSE(CanTap("ShopPanel/FreeDiamond"));

    // Midnight passes in play: new offers, and the counters are full again.
    WallClock::Advance(kSecondsToMidnight);
    Wait(1);
    EXPECT_TRUE(CanTap("ShopPanel/FreeDiamond"));
    EXPECT_FALSE(Find("ShopPanel/FreeDiamond/Mark"));
    EXPECT_EQ(TextOf("ShopPanel/RandomItem"), std::to_string(FirstPrice()));
}

TEST_F(ShopTest, MidnightInPlayDealsTheDayOnceAndALaterReturnKeepsWhatWasBought) {
    OpenShop(100'000, 0, 0, 0);
    // Stops three minutes before midnight, so the day turns during the longer wait further down,
    // with the shop open and running.
    WallClock::Advance(kSecondsToMidnight - 180);
    Wait(2);
    EXPECT_THAT(TextOf("ShopPanel/Countdown"), testing::StartsWith("自动刷新时间00:02:"));
    const auto yesterday = PlayerData::dailyShopItems;
    const int day = PlayerData::playDays;

    Wait(180);
    EXPECT_EQ(PlayerData::playDays, day + 1);
    // The saved day key is already today's, which is what keeps the return below from dealing the
    // day again.
    EXPECT_EQ(Prefs::GetString("TM_LastNewDay"), TimeManager::GetTodayCstKey());
    auto dealt = PlayerData::dailyShopItems;
    ASSERT_NE(dealt, yesterday);
    Tap("ShopPanel/RandomItem");
    EXPECT_EQ(PlayerData::coin, 100'000 - FirstPrice());
    // The expected list differs from the dealt one in this flag alone, so the comparison below
    // catches both a new deal and a lost purchase.
    dealt[0].purchased = true;

    Away(5);
    Wait(1);
    EXPECT_EQ(PlayerData::playDays, day + 1);
    EXPECT_EQ(PlayerData::dailyShopItems, dealt);
    EXPECT_TRUE(Find("ShopPanel/SoldOut"));
    EXPECT_FALSE(CanTap("ShopPanel/RandomItem"));
}

TEST_F(ShopTest, YesterdaysCellSellsNothingOnceTheDayHasTurned) {
    OpenShop(100'000, 0, 0, 0);
    EXPECT_THAT(TextOf("ShopPanel/Countdown"), testing::StartsWith("自动刷新时间13:59:"));
    const auto yesterday = PlayerData::dailyShopItems;
    const int before = Fragments();

    // The press that brings the game back is handled ahead of the shop's next update.
    Shop().SetEnabled(false);
    Away(kSecondsToMidnight);
    ASSERT_NE(PlayerData::dailyShopItems, yesterday);
    Tap("ShopPanel/RandomItem");
    Shop().SetEnabled(true);
    EXPECT_EQ(PlayerData::coin, 100'000);
    EXPECT_EQ(Fragments(), before);

    // Once it updates again the shop rebuilds its cells, and the same button sells today's first
    // offer.
    Wait(1);
    Tap("ShopPanel/RandomItem");
    EXPECT_EQ(PlayerData::coin, 100'000 - FirstPrice());
    EXPECT_EQ(Fragments(), before + PlayerData::dailyShopItems[0].count);
}

// ---- Supplies

TEST_F(ShopTest, EveryPackGivesWhatItsCellShowsForThePriceShown) {
    OpenShop(0, 100'000, 0, 0);
    // With no videos left, the first coin and energy packs also have a price in diamonds, which
    // the loop reads from their buttons.
    PlayerData::shopSupplyCoinAdCountLeft = PlayerData::shopSupplyEnergyAdCountLeft = 0;
    Reopen();
    // Each row points to the live balance, so it can be read before the tap, after it and after
    // the landing.
    const std::tuple<std::string, std::string, const int*> rows[] = {
        {"Coins", "BuyCoinByDiamondSupply", &PlayerData::coin},
        {"Energy", "BuyEnergyByDiamondSupply", &PlayerData::energy},
        {"NormalTickets", "BuyNormalTicketSupply", &PlayerData::normalTicket},
        {"AdvancedTickets", "BuyAdvancedTicketSupply", &PlayerData::advancedTicket}};
    for (const auto& [section, button, balance] : rows) {
        ScrollTo(section);
        for (int pack = 1; pack <= ShopPanel::kPacksPerRow; ++pack) {
            const std::string cell = fmt::format("ShopPanel/{}/SupplyItem#{}/", section, pack);
            SCOPED_TRACE(cell);
            const int goods = *balance, diamonds = PlayerData::diamond, price = std::stoi(TextOf(cell + button));
            Tap(cell + button);
            EXPECT_EQ(*balance, goods);
            // Ticket packs take the diamonds at the tap. Coin and energy packs take them on
            // landing, so until then the balance still shows the full amount.
            EXPECT_EQ(PlayerData::diamond, section.ends_with("Tickets") ? diamonds - price : diamonds);
            Wait(kFlightSeconds);
            EXPECT_EQ(fmt::format("x{}", *balance - goods), TextOf(cell + "Count"));
            EXPECT_EQ(PlayerData::diamond, diamonds - price);
        }
    }
    EXPECT_EQ(Progress(TaskType::商店购买), 12);
    EXPECT_EQ(Progress(TaskType::购买体力, false), 3);
}

TEST_F(ShopTest, QuickTapsCannotSpendDiamondsThatAreStillInFlight) {
    OpenShop(0, 0, 0, 0);
    const int price = Economy().buyEnergyByDiamond_DiamondNum3, energy = PlayerData::energy;
    // Enough for exactly one of the largest energy packs. The purchase leaves the balance
    // untouched until it lands, so the three further taps would succeed if just the balance were
    // checked.
    PlayerData::AddCoin_Diamond_Energy(0, price, 0);
    ScrollTo("Energy");
    Tap("ShopPanel/BuyEnergyByDiamondSupply#3");
    for (const char* second : {"BuyEnergyByDiamondSupply#3", "BuyCoinByDiamondSupply#2", "BuyNormalTicketSupply"}) {
        Tap(fmt::format("ShopPanel/{}", second));
    }
    Wait(kFlightSeconds);
    EXPECT_EQ(TextOf("TipPopup"), "钻石不足");
    EXPECT_EQ(PlayerData::diamond, 0);
    EXPECT_EQ(PlayerData::energy, energy + Economy().buyEnergyByDiamond_EnergyNum3);
    EXPECT_EQ(PlayerData::coin + PlayerData::normalTicket, 0);

    PlayerData::AddCoin_Diamond_Energy(0, price, 0);
    // The amount held back for the flight must be released once it has landed; otherwise these new
    // diamonds would count as spent already.
    EXPECT_EQ(ShopPanel::SpendableDiamonds(), price);
}

TEST_F(ShopTest, AVideoPackTurnsIntoADiamondPackAfterItsLastVideo) {
    OpenShop(0, 1000, 0, 0);
    PlayerData::shopSupplyCoinAdCountLeft = 1;
    ScrollTo("Coins");
    EXPECT_EQ(TextOf("ShopPanel/BuyCoinByDiamondSupply"), "免费");
    Tap("ShopPanel/BuyCoinByDiamondSupply");
    EXPECT_THAT(TextOf("ShopPanel/BuyCoinByDiamondSupply"), Not("免费"));
    // Tapped while the free coins are still flying. Both packs must arrive, but diamonds are taken
    // for the second one alone.
    Tap("ShopPanel/BuyCoinByDiamondSupply");
    Wait(kFlightSeconds);
    PlayerData::Load();
    EXPECT_EQ(PlayerData::coin, 2 * Economy().buyCoinByDiamond_CoinNum);
    EXPECT_EQ(PlayerData::diamond, 1000 - Economy().buyCoinByDiamond_DiamondNum);
    EXPECT_EQ(PlayerData::shopSupplyCoinAdCountLeft, 0);
    EXPECT_EQ(Progress(TaskType::看广告), 0);

    Away(kSecondsToMidnight);
    Frame();
    EXPECT_EQ(TextOf("ShopPanel/BuyCoinByDiamondSupply"), "免费");
}

TEST_F(ShopTest, AVideoClosedEarlyGivesNothingAndCostsNothing) {
    OpenShop(0, 0, 0, 0, {.refuseAds = true});
    // Uses up the free diamonds and the free refresh. With no tickets either, each control below
    // depends on a video.
    PlayerData::dailyFreeDiamondClaimed = true;
    PlayerData::dailyFreeRefreshDailyShopTime = 0;
    // Gathers what a refused video could touch, the remaining video counts included, so that one
    // comparison covers it.
    const auto state = [] {
        return std::tuple(PlayerData::coin, PlayerData::diamond, Fragments(), PlayerData::dailyShopItems,
                          PlayerData::dailyAdClaimDiamondCount, PlayerData::dailyAdRefreshDailyShopTime,
                          PlayerData::treasureBoxPage_RareADDrawCount, PlayerData::shopSupplyCoinAdCountLeft,
                          Progress(TaskType::看广告));
    };
    const auto before = state();
    for (const char* control : {"AdvancedTicketSingleDrawButton", "FreeDiamond", "RefreshDailyItems"}) {
        Tap(fmt::format("ShopPanel/{}", control));
        // Long enough for a box to open or a flight to land, so a reward granted late would show
        // up in the comparison.
        Wait(kBoxSeconds);
    }
    ScrollTo("Coins");
    Tap("ShopPanel/BuyCoinByDiamondSupply");
    Wait(kBoxSeconds);
    EXPECT_EQ(state(), before);
}

} // namespace
} // namespace holdout::playtest

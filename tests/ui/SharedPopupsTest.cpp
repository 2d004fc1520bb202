/*
 * Plays the toast, the buttons and popups of the kit, the reward list and the flying icons without
 * a running game. The fixture registers the templates and loads the config; the tests then report
 * pointer events, run a given number of frames and look at positions, scales and texts. The
 * expected values lie close to the edges of the animations, so changing a duration in a panel is
 * likely to need new waiting times here.
 */
#include <gmock/gmock.h>

#include "data/GameConfig.h"
#include "engine/platform/Input.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "ui/FlyIconPanel.h"
#include "ui/GetRewardPanel.h"
#include "ui/TipPopup.h"
#include "ui/UIManager.h"
#include "ui/UIShowPopupAnimator.h"
#include "ui/UiTemplates.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace engine::test;
using enum Input::PointerReport::Kind;
using testing::ElementsAre;

constexpr Vec2 kMiddle{375, 667};

class Shell : public testing::Test {
protected:
    Shell() {
        RegisterUiTemplates();
        // Takes in what loading the config logs. It ends with the constructor, before a test sets
        // up a capture of its own.
        const LogCapture battleTemplatesAreMissing;
        GameConfig::EnsureLoaded();
    }

    template <class Panel>
    static Panel& Get() {
        return *UIManager::Instance()->GetPanel<Panel>();
    }
    static Object& Root() { return UIManager::Instance()->GetObject(); }
    // Press and release are reported before the same frame, so a tap takes one frame in all.
    static void Tap(Vec2 point) {
        Input::Report({Down, 0, point});
        Input::Report({Up, 0, point});
        RunFrames();
    }
    static std::vector<std::string> Cells() {
        std::vector<std::string> names;
        for (Object* cell : Get<GetRewardPanel>().rewardListContainer->Children()) {
            names.push_back(cell->Get<RewardItem>()->itemNameText->GetText());
        }
        return names;
    }
    static void Fly(Action landing, int amount = 1, FlyIconType type = FlyIconType::金币) {
        FlyIconPanel::Show(kMiddle, {100, 1200}, type, amount, std::move(landing));
    }

    int count = 0;
    const Action countOne = [this] { ++count; };
};

TEST_F(Shell, ToastFadesOnScaledTimeRestartsAndLetsTapsThrough) {
    TipPopup::Show("金币不足");
    TipPopup& toast = Get<TipPopup>();
    EXPECT_EQ(Canvas::Raycast(toast.msg->GetObject().Position()), nullptr);
    RunSeconds(1.25);
    EXPECT_NEAR(toast.bgGroup->alpha, 0.5f, 0.02f);

    TipPopup::Show("体力不足");
    Time::SetScale(0);
    RunSeconds(3);
    // Showing the toast again brought it back from half faded, and three seconds at a scale of 0
    // have not aged it.
    EXPECT_GT(toast.bgGroup->alpha, 0.99f);
    Time::SetScale(1);
    RunSeconds(2.4);
    EXPECT_TRUE(toast.IsLive());
    RunSeconds(0.2);
    EXPECT_FALSE(toast.IsLive());
}

TEST_F(Shell, SlabSwellsWhilePausedAndSpringsBackWhenItsPanelCloses) {
    Object& slab = Kit::Slab(Root(), "Ok", Kit::Sized({200, 80}), {.label = "确定"}, countOne).object;
    Time::SetScale(0);
    Input::Report({Down, 0, kMiddle});
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(slab.LocalScale().x, 1.2f);

    slab.SetActive(false);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(slab.LocalScale().x, 1);
    slab.SetActive(true);
    // The earlier press never got its release, so this tap must give the only click.
    Tap(kMiddle);
    EXPECT_EQ(count, 1);
}

TEST_F(Shell, PopupFadesInAndThenBounces) {
    Object& body = Kit::Popup(Root(), {.title = "设置"}, countOne).body;
    UIShowPopupAnimator::PlayOpen(&body);
    RunSeconds(0.2);
    // Opening again must start from the beginning: 0.1 seconds later the body is still fading in
    // and has not begun to grow from 0.9.
    UIShowPopupAnimator::PlayOpen(&body);
    RunSeconds(0.1);
    EXPECT_LT(body.Get<CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(body.LocalScale().x, 0.9f);
    RunSeconds(0.4);
    EXPECT_EQ(body.Get<CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(body.LocalScale().x, 1);

    // A tap beside the popup must not close it; if it did, the count would come to 2.
    Tap({5, 5});
    Tap(body.Find("Close")->Position());
    EXPECT_EQ(count, 1);
}

TEST_F(Shell, RewardsPopInOneByOneAndATapSkipsBeforeItCloses) {
    GetRewardPanel::Show(
        {{RewardType::人物经验, 3}, {RewardType::碎片, 5}, {RewardType::钻石, 0}, {RewardType::金币, 9}},
        {{GunName::AK47, 2}}, {{TowerName::捕兽夹, 1}, {TowerName::尖刺陷阱, -1}});
    EXPECT_TRUE(Cells().empty());
    RunSeconds(0.65);
    EXPECT_THAT(Cells(), ElementsAre("人物经验"));

    // The first tap brings out the remaining rewards at once, and only the second closes the
    // popup.
    Tap(kMiddle);
    RunSeconds(1);
    // Four of the seven are shown. The diamonds with 0 and the tower with -1 drop out, and so do
    // the 碎片 despite their 5.
    EXPECT_THAT(Cells(), ElementsAre("人物经验", "金币", "AK47", "捕兽夹"));
    Tap({5, 5});
    EXPECT_FALSE(Get<GetRewardPanel>().IsLive());

    GetRewardPanel::Show({{RewardType::钻石, 1}});
    RunSeconds(1);
    EXPECT_THAT(Cells(), ElementsAre("钻石"));
    Tap(kMiddle);
    EXPECT_TRUE(UIManager::Instance()->ActivePanelStack().empty());
}

TEST_F(Shell, RewardListFollowsItsNewestCellCanBeDraggedBackAndStartsAtTheTopNextTime) {
    OrderedMap<GunName, int> guns;
    for (const GunName gun : EnumValues<GunName>()) guns[gun] = 1;
    GetRewardPanel::Show({}, guns);
    const GetRewardPanel& popup = Get<GetRewardPanel>();
    const Rect window = popup.rewardListContainer->Parent()->WorldRect();
    const auto inSight = [&](std::size_t cell) {
        return window.Contains(popup.CurrentRewardItems().at(cell)->GetObject().Position());
    };
    RunSeconds(1);
    for (std::size_t step = 0; step < guns.size() + 5; ++step) {
        // Looks at the last cell but one, since the newest may still be scrolling into view: with
        // 5 cells that is index 3, with 1 or 2 cells index 0.
        EXPECT_TRUE(inSight(std::max<std::size_t>(popup.CurrentRewardItems().size(), 2) - 2)) << step;
        RunSeconds(0.3);
    }
    EXPECT_TRUE(inSight(guns.size() - 1));
    EXPECT_FALSE(inSight(0));

    Input::Report({Down, 0, kMiddle});
    // Twelve moves from 667 down to 7, each with a frame of its own, so that they are taken as a
    // drag. Its release must not close the popup as a tap would.
    for (float y = kMiddle.y; y > 0; y -= 60) {
        Input::Report({Move, 0, {kMiddle.x, y}});
        RunFrames();
    }
    Input::Report({Up, 0, {kMiddle.x, 0}});
    RunSeconds(2);
    EXPECT_TRUE(popup.IsLive() && inSight(0));

    GetRewardPanel::Show({}, guns);
    RunFrames(2);
    // Skips to the end, which leaves the list scrolled to its last cell. The next reward must then
    // not start from that position.
    Tap(kMiddle);
    RunSeconds(0.5);
    EXPECT_TRUE(inSight(guns.size() - 1));
    GetRewardPanel::Show({{RewardType::钻石, 1}});
    RunSeconds(0.65);
    EXPECT_TRUE(inSight(0));
}

TEST_F(Shell, ReusedRewardCellShowsOnlyItsLatestReward) {
    RewardItem& cell = *Template::Find(RewardItem::kTemplate)->Instantiate(&Root()).Get<RewardItem>();
    for (const auto& [name, gun] : GameConfig::GunDatas()) {
        // The same cell is filled again for each gun, as the last one's look must not shine
        // through on the next.
        cell.Init(name, 12);
        EXPECT_EQ(cell.itemQuality->IsLive(), ToInt(gun->quality) > 3) << EnumName(name);
        EXPECT_FALSE(cell.itemNameText->Overflows()) << EnumName(name);
    }
    EXPECT_EQ(cell.itemNumText->GetText(), "x12");

    cell.Init(RewardType::钻石, 1);
    EXPECT_TRUE(cell.itemQuality->IsLive());
    cell.Init(RewardType::金币, 250);
    // Coins need none of the parts that the guns and the diamonds may have left switched on.
    EXPECT_FALSE(cell.itemQuality->IsLive() || cell.itemNumText->IsLive() || cell.itemShardQuailtyImage->IsLive());
    EXPECT_EQ(cell.countText->GetText(), "x250");
}

TEST_F(Shell, OverlappingFlightsLandInTurnEvenWhenOneFails) {
    const LogCapture log;
    Fly([] { throw std::runtime_error("failed"); }, 25);
    Object& panel = Get<FlyIconPanel>().GetObject();
    RunSeconds(0.5);
    Fly(countOne, 0, FlyIconType::普通抽奖券);
    // Ten icons of the first flight, which is as many as its 25 coins get, and one of the second,
    // whose amount is 0.
    EXPECT_EQ(panel.ChildCount(), 11);
    EXPECT_FLOAT_EQ(panel.Child(10)->LocalScale().x, 0.4f);

    RunSeconds(0.8);
    ASSERT_EQ(panel.ChildCount(), 1);
    EXPECT_LT(Distance(panel.Child(0)->Position(), {100, 1200}), 0.1f);
    EXPECT_EQ(count, 0);
    RunSeconds(0.1);
    // The first landing threw. That costs one error line but must not keep the second from
    // landing.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(Shell, LeavingLandsEveryFlightExactlyOnce) {
    // The landing starts another flight. Going out must land that one too, and coming back must
    // not land it again.
    Fly([this] { Fly(countOne); });
    RunSeconds(0.2);
    Application::GoOut();
    EXPECT_EQ(count, 1);
    Application::ComeBack();
    RunSeconds(1);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(Get<FlyIconPanel>().IsLive());

    Fly(countOne);
    Application::Quit();
    EXPECT_EQ(count, 2);
}

TEST_F(Shell, LandingWhoseOwnerHasGoneIsSkipped) {
    Object& battle = Object::Create("Battle");
    // The action belongs to `battle`, which is destroyed in mid-flight. Only the other landing
    // counts, so the result is 1 and not 101.
    Fly({&battle, [this] { count += 100; }});
    Fly(countOne);
    battle.Destroy();
    RunSeconds(1);
    EXPECT_EQ(count, 1);
}

} // namespace
} // namespace holdout

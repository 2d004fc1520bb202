/*
 * Drives the gun screen with taps, drags and raw pointer reports, then compares what its widgets
 * show with what PlayerData holds. A test starts with Open, which launches the game at a stage,
 * enters the screen and stores the `panel` that Card and ExpectCentered dereference. Turn, Drag
 * and the waits after them let a movement finish before positions are read; where a wait is left
 * out, the test means to act during the movement.
 */
#include "meta/equipment/GunPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/platform/Input.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

using enum GunName;
using Pointer = Input::PointerReport::Kind;

class GunPanelTest : public GameTest {
protected:
    void Open(Stage stage) {
        LaunchAt(stage);
        Tap("NavigationPanel/Gun");
        Wait(0.1);
        panel = UIManager::Instance()->GetPanel<GunPanel>();
    }
    // The wait outlasts one move of the ring, so the next Turn meets a ring at rest. A bare Tap is
    // used where the press has to meet a moving one.
    void Turn(std::string_view control) {
        Tap(fmt::format("GunPanel/{}", control));
        Wait(0.7);
    }
    GunItem& Card(GunName gun) { return *panel->FindGunItem(gun); }
    static Vec2 Middle(std::string_view target) { return Require(target).WorldRect().Center(); }
    // Runs one frame per report, so two fingers never report within the same frame and their order
    // is fixed.
    static void Finger(int finger, Pointer kind, Vec2 point) {
        Input::Report({kind, finger, point});
        Frame();
    }
    // Checks the seven labels around the chosen type. Adding 7 before the remainder keeps the
    // index from going negative: for type 1 and place -3 it gives (1 - 3 + 7) % 7 = 5, and that
    // label must stand at x = -357.
    void ExpectCentered(GunType type) {
        ASSERT_EQ(panel->currentSelectGunType, type);
        for (int place = -3; place <= 3; ++place) {
            const Object& label = *panel->gunTypeList[(ToInt(type) + place + 7) % 7];
            EXPECT_FLOAT_EQ(label.AnchoredPosition().x, place * 119.f);
            // Compares two truths, so a side label in the centre colour fails just as a centre
            // label without it does.
            EXPECT_EQ(label.GetInChildren<Text>()->outlineColor == panel->centerOutlineColor, place == 0) << place;
        }
    }

    Ref<GunPanel> panel;
};

TEST_F(GunPanelTest, RingStepsJumpsAndIgnoresTapsWhileItMoves) {
    Open(Stage::Beginner);
    const std::pair<const char*, GunType> moves[]{
        {"Left", GunType::DMR},      {"Submachine", GunType::Submachine}, {"Right", GunType::Shotgun},
        {"Pistol", GunType::Pistol}, {"MachineGun", GunType::MachineGun}, {"DMR", GunType::DMR},
        {"Pistol", GunType::Pistol}};
    for (const auto& [control, type] : moves) {
        Turn(control);
        ExpectCentered(type);
    }
    // The end is Submachine, so the direct call for Sniper must have no effect: two steps right of
    // Submachine lies Sniper, and in a ring of seven one step right of Sniper cannot be Submachine
    // again. The second press of Right comes while the first still moves the ring and must be
    // dropped.
    panel->OnClickGunType(ToInt(GunType::Sniper));
    Tap("GunPanel/Right");
    Turn("Right");
    ExpectCentered(GunType::Submachine);

    // As the tutorial does: a second move while the first is running.
    panel->OnClickRight();
    Wait(0.1);
    // Clearing the flag by hand lets the next press through in mid-move. Both steps must count,
    // from Submachine past Shotgun to Sniper, and the labels must still end on their exact places.
    panel->isAnimating = false;
    Turn("Right");
    ExpectCentered(GunType::Sniper);
}

TEST_F(GunPanelTest, EveryGunHasACardThatCanBeDraggedOntoTheCharacter) {
    Open(Stage::Rich);
    for (const GunType type : EnumValues<GunType>()) {
        for (const auto& [gun, data] : GameConfig::GunDatas()) {
            const std::string card = fmt::format("GunPanel/{}", gun);
            // Asks about the guns of the other types too: a card can be tapped exactly while its
            // own type is chosen. The outer loop relies on the ring starting at the first enum
            // value and stepping right in enum order.
            ASSERT_EQ(CanTap(card), data->gunType == type) << card;
            if (data->gunType != type) continue;
            // Taken before the drag, because the card has to glide back to this spot whether or
            // not it equipped the gun.
            const Vec2 place = Middle(card);
            Drag(card, "GunPanel/Character");
            Wait(0.3);
            EXPECT_EQ(PlayerData::equalmentWeapon, gun);
            EXPECT_EQ(panel->equipmentGunName->GetText(), ToString(gun));
            EXPECT_LT(Distance(Middle(card), place), 0.5f) << card;
        }
        Turn("Right");
    }
}

TEST_F(GunPanelTest, AClickUnlocksOnlyWithEnoughFragmentsAndOtherwiseSelects) {
    Open(Stage::Beginner);
    const auto& rows = GameConfig::GetGunData(沙漠之鹰)->gunLevelDatas;
    const int price = rows[0].fragmentsRequired;
    GunItem& card = Card(沙漠之鹰);
    const Sprite* plainLock = card.lockIcon->sprite;
    // One fragment short of the price. The tap then selects the card, and the drag onto the
    // character must not equip a locked gun.
    PlayerData::AddGunProgress(沙漠之鹰, price - 1, 0);
    Tap("GunPanel/沙漠之鹰");
    Drag("GunPanel/沙漠之鹰", "GunPanel/Character");
    EXPECT_EQ(panel->currentSelectedGunName, 沙漠之鹰);
    EXPECT_EQ(PlayerData::equalmentWeapon, 格洛克19);
    EXPECT_THAT(card.gunIcon->sprite->name, testing::EndsWith("_gray"));

    // Moves the selection away, so that the unlocking tap below can be seen to leave it alone.
    Tap("GunPanel/格洛克19");
    PlayerData::AddGunProgress(沙漠之鹰, 1, 0);
    Wait(0.1);
    EXPECT_NE(card.lockIcon->sprite, plainLock);
    EXPECT_NE(card.lockIcon->GetObject().LocalRotation(), 0);
    PlayerData::AddGunProgress(AK47, 1, 0); // a refresh in mid-sway
    Tap("GunPanel/沙漠之鹰");
    EXPECT_EQ(PlayerData::gunLevels[沙漠之鹰], 1);
    EXPECT_EQ(panel->currentSelectedGunName, 格洛克19);
    EXPECT_EQ(card.expText->GetText(), fmt::format("0 / {}", rows[1].fragmentsRequired));
    EXPECT_EQ(card.gunIcon->sprite->name, "guns/eagle");
    EXPECT_EQ(card.lockIcon->GetObject().LocalRotation(), 0);

    // Unlocking spent the fragments exactly, so these 7 are all there are. Level 1 plus size - 1
    // is the last level, which has no next row to count towards: the text is the bare number and
    // the bar is full.
    PlayerData::AddGunProgress(沙漠之鹰, 7, static_cast<int>(rows.size()) - 1);
    EXPECT_EQ(card.gunLevelText->GetText(), "LV.MAX");
    EXPECT_EQ(card.expText->GetText(), "7");
    EXPECT_EQ(card.fill->fillAmount, 1);
}

TEST_F(GunPanelTest, ADragThatMissesOrIsTakenAwayEquipsNothing) {
    Open(Stage::Rich);
    const Vec2 first = Middle("GunPanel/沙漠之鹰"), second = Middle("GunPanel/左轮手枪");
    const Vec2 figure = Middle("GunPanel/Character");
    Drag(first, Middle("GunPanel/Comparison"));
    Wait(0.3);

    Finger(1, Pointer::Down, first);
    Finger(2, Pointer::Down, second);
    // Both fingers travel in two steps, a short one and then the rest. The first finger already
    // holds a card, so the second must not pick up another.
    for (const float along : {0.1f, 1.f}) {
        Finger(1, Pointer::Move, Lerp(first, figure, along));
        Finger(2, Pointer::Move, Lerp(second, figure, along));
    }
    EXPECT_TRUE(IsOpen("MaskPanel"));
    EXPECT_FALSE(Card(左轮手枪).IsDragging());
    // The cancel happens right over the character, where a normal release would equip the gun. The
    // second finger is then lifted there too, and that must count for nothing.
    Finger(1, Pointer::Cancel, figure);
    Finger(2, Pointer::Up, figure);
    Wait(0.3);

    EXPECT_EQ(PlayerData::equalmentWeapon, 格洛克19);
    EXPECT_FALSE(IsOpen("MaskPanel"));
    EXPECT_LT(Distance(Middle("GunPanel/沙漠之鹰"), first), 0.5f);
    EXPECT_LT(Distance(Middle("GunPanel/左轮手枪"), second), 0.5f);
}

TEST_F(GunPanelTest, ComparesALockedGunAtLevelOneAndColoursBySign) {
    Open(Stage::Beginner);
    std::vector<std::string> differences;
    // Nothing has been tapped yet, so the held gun is compared with itself and the differences are
    // zero, each in its own format.
    for (const Text* text : panel->attrUpWeaponInfo) differences.push_back(text->GetText());
    EXPECT_THAT(differences, testing::ElementsAre("0.0", "0.0/s", "0.0", "0.0", "0", "0", "0.0s"));

    Tap("GunPanel/沙漠之鹰");
    const GunLevelData& held = GameConfig::GetGunData(格洛克19)->gunLevelDatas[0];
    const GunLevelData& offered = GameConfig::GetGunData(沙漠之鹰)->gunLevelDatas[0];
    EXPECT_EQ(panel->selectWeaponInfo[0]->GetText(), "手枪");
    EXPECT_EQ(panel->attrUpWeaponInfo[0]->GetText(), fmt::format("{:.1f}", offered.damage - held.damage));
    EXPECT_EQ(panel->attrUpWeaponInfo[0]->color, Color::Hex(0x6de082));
    // The list for the selected gun begins with its type and the list of differences with damage,
    // so index 2 here belongs to index 1 there.
    EXPECT_EQ(panel->selectWeaponInfo[2]->color, Color::Hex(0xf80000));
    EXPECT_EQ(panel->attrUpWeaponBorder[1]->sprite->name, "ui/gain_worse");

    // The upgrade button leads to the gun in hand, although another one is selected for
    // comparison.
    Tap("GunPanel/UpgradeGun");
    Wait(0.6);
    EXPECT_THAT(TextOf("GunInfoPanel"), testing::HasSubstr("格洛克19"));
}

} // namespace
} // namespace holdout::playtest

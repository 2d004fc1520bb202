// The upgrade popups, the tower and character tabs, the codex and the settings.
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/equipment/BuildPanel.h"
#include "meta/equipment/CharacterPanel.h"
#include "meta/equipment/CodexPanel.h"
#include "meta/equipment/GunInfoPanel.h"
#include "meta/equipment/TowerInfoPanel.h"
#include "meta/home/SettingPanel.h"
#include "services/AudioManager.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using enum TowerName;

// Dereferences the panel without a check, so open it first.
template <class Panel>
Panel& Get() {
    return *UIManager::Instance()->GetPanel<Panel>();
}

// The default wait outlasts the popups' opening and their row animation; tests that look into the
// middle of one use Tap or a shorter wait.
void TapAndWait(std::string_view target, double seconds = 0.6) {
    Tap(target);
    Wait(seconds);
}

/// The toast that a tap brings up, if any.
std::string ToastOf(std::string_view target) {
    // The short wait catches the toast while it is up, and the long one lets it go, so that the
    // next call does not read it again. Together they take 2.7 seconds, in which whatever else the
    // tap started runs on too.
    TapAndWait(target, 0.1);
    const std::string toast = IsOpen("TipPopup") ? TextOf("TipPopup/Message") : "";
    Wait(2.6);
    return toast;
}

/// Empty where a text is hidden.
std::vector<std::string> Column(const std::vector<Ref<Text>>& texts) {
    std::vector<std::string> column;
    // A hidden text still takes its place, so positions in the result match the rows on screen.
    for (const Ref<Text>& text : texts) column.push_back(text->IsLive() ? text->GetText() : "");
    return column;
}

// Looks at the clip each source holds now, not at a history: a source that has since been given
// another sound no longer counts.
int TimesPlayed(AudioKey key) {
    const auto plays = [key](const Ref<SoundPlayer>& source) {
        return source->Clip() == AudioManager::GetAudioClip(key);
    };
    return static_cast<int>(std::ranges::count_if(AudioManager::Instance()->SfxSources(), plays));
}

// The id and the progress must come from the same task list, hence the same flag in both calls.
int WeekProgress(TaskType type) { return PlayerData::GetTaskProgress(PlayerData::GetTaskIdByType(type, false), false); }

// The player data takes changes, not totals, so the difference is added; with 70 coins,
// SetCoins(50) adds -20.
void SetCoins(int coins) { PlayerData::AddCoin_Diamond_Energy(coins - PlayerData::coin, 0, 0); }

// Sets exact values through differences, which may be negative. Fragments go before the level in
// the call below, the other way round than in this signature.
void Own(GunName gun, int level, int fragments) {
    PlayerData::AddGunProgress(gun, fragments - PlayerData::gunFragment[gun], level - PlayerData::gunLevels[gun]);
}

void Own(TowerName tower, int level, int fragments) {
    PlayerData::AddTowerProgress(tower, fragments - PlayerData::towerFragment[tower],
                                 level - PlayerData::towerLevels[tower]);
}

class GrowthTest : public GameTest {
protected:
    // Launches a game of its own for the calling test, so anything set up in the player data has
    // to come after this call.
    static void OpenTab(std::string_view tab) {
        LaunchAt(Stage::Beginner);
        TapAndWait(fmt::format("NavigationPanel/{}", tab), 1);
    }

    static constexpr GunName kPistol = GunName::格洛克19;
};

// ---- The upgrade popups

TEST_F(GrowthTest, GunUpgradeNamesWhatIsMissingAndThenTakesItsExactPriceOnce) {
    OpenTab("Gun");
    // Row 1 describes level 2 and holds the price of getting there from level 1.
    const GunLevelData& next = GameConfig::GetGunData(kPistol)->gunLevelDatas[1];
    // One fragment and one coin short: the fragments are reported first, and the coins once the
    // fragments suffice.
    Own(kPistol, 1, next.fragmentsRequired - 1);
    SetCoins(next.coinsRequired - 1);
    TapAndWait("GunPanel/UpgradeGun");
    EXPECT_EQ(TextOf("GunInfoPanel/Levels"), "Lv.1 Lv.2");
    EXPECT_EQ(TextOf("GunInfoPanel/Price"), std::to_string(next.coinsRequired));
    EXPECT_EQ(ToastOf("GunInfoPanel/Upgrade"), "碎片不足");
    Own(kPistol, 1, next.fragmentsRequired);
    EXPECT_EQ(ToastOf("GunInfoPanel/Upgrade"), "金币不足");
    SetCoins(next.coinsRequired);

    const EventSpy upgraded(GameEvents::OnGunUpgraded);
    Tap("GunInfoPanel/Upgrade");
    // The price is not taken at the tap but when the row animation has ended.
    EXPECT_EQ(PlayerData::coin, next.coinsRequired);
    // This second tap falls into the animation. It must stay silent and must not pay again, and
    // the wait inside ToastOf lets the first upgrade finish.
    EXPECT_EQ(ToastOf("GunInfoPanel/Upgrade"), "");
    EXPECT_EQ(std::tuple(PlayerData::gunLevels[kPistol], PlayerData::gunFragment[kPistol], PlayerData::coin),
              std::tuple(2, 0, 0));
    // One event, one step of the weekly task and one sound, although the button was tapped twice.
    EXPECT_EQ(std::tuple(upgraded.count, WeekProgress(TaskType::武器升级), TimesPlayed(AudioKey::武器升星音效)),
              std::tuple(1, 1, 1));
    EXPECT_EQ(TextOf("GunInfoPanel/Levels"), "Lv.2 Lv.3");
}

TEST_F(GrowthTest, ClosingDuringTheRowAnimationCancelsTheUpgradeAndPutsTheRowsBack) {
    OpenTab("Gun");
    Own(kPistol, 1, 999);
    SetCoins(99'999);
    TapAndWait("GunPanel/UpgradeGun");
    // Noted before the animation, to compare with after the popup has been closed and opened
    // again.
    const Vec2 rest = Require("GunInfoPanel/Gain").Position();
    Tap("GunInfoPanel/Upgrade");
    EXPECT_NE(Require("GunInfoPanel/Gain").Position(), rest);
    TapAndWait("GunInfoPanel/Close");
    // Closing came before the price was due, so neither level nor goods have moved.
    EXPECT_EQ(std::tuple(PlayerData::gunLevels[kPistol], PlayerData::gunFragment[kPistol], PlayerData::coin),
              std::tuple(1, 999, 99'999));

    TapAndWait("GunPanel/UpgradeGun");
    EXPECT_EQ(Require("GunInfoPanel/Gain").Position(), rest);
    // The cancelled run must not leave the button blocked.
    TapAndWait("GunInfoPanel/Upgrade");
    EXPECT_EQ(PlayerData::gunLevels[kPistol], 2);
}

TEST_F(GrowthTest, GunIsUpgradedToItsLastLevelAndNoFurther) {
    OpenTab("Gun");
    const int last = GameConfig::GetGunData(kPistol)->gunLevelDatas.back().level;
    // Two levels below the last, so that the label can be seen going from a number to Max on the
    // right and then on both sides.
    Own(kPistol, last - 2, 99'999);
    SetCoins(9'999'999);
    TapAndWait("GunPanel/UpgradeGun");
    EXPECT_EQ(TextOf("GunInfoPanel/Levels"), fmt::format("Lv.{} Lv.{}", last - 2, last - 1));
    TapAndWait("GunInfoPanel/Upgrade");
    EXPECT_EQ(TextOf("GunInfoPanel/Levels"), fmt::format("Lv.{} Lv.Max", last - 1));
    TapAndWait("GunInfoPanel/Upgrade");
    EXPECT_EQ(TextOf("GunInfoPanel/Levels"), "Lv.Max Lv.Max");
    EXPECT_EQ(TextOf("GunInfoPanel/Fragments"), "已满级");
    // With no next level there is neither a price nor a column of gains.
    EXPECT_FALSE(Find("GunInfoPanel/Price") || Find("GunInfoPanel/Gain"));
    EXPECT_EQ(ToastOf("GunInfoPanel/Upgrade"), "已满级");
    EXPECT_EQ(PlayerData::gunLevels[kPistol], last);
}

TEST_F(GrowthTest, GunGainsHaveNoPlusSignAndThoseThatWouldReadZeroAreHidden) {
    OpenTab("Gun");
    TapAndWait("GunPanel/UpgradeGun");
    // A copy, so that the changes below stay out of the shared table.
    GunData gun = *GameConfig::GetGunData(kPistol);
    gun.gunLevelDatas = {{.level = 1,
                          .damage = 20,
                          .fireRate = 3,
                          .range = 5,
                          .accuracy = 9,
                          .penetration = 1,
                          .ammoCapacity = 12,
                          .reloadTime = 1.5f}};
    // Starts as a copy of level 1, so that just the fields set below can show a gain.
    GunLevelData& next = gun.gunLevelDatas.emplace_back(gun.gunLevelDatas[0]);
    next.level = 2;
    next.damage = 22.5f;
    // A gain of 0.01 would read 0.0 with one decimal, so the row stays empty.
    next.fireRate = 3.01f;
    next.ammoCapacity = 14;
    next.reloadTime = 1.3f;
    GunInfoPanel& popup = Get<GunInfoPanel>();
    popup.Init(gun);
    EXPECT_THAT(Column(popup.currentAttrTexts), ElementsAre("手枪", "20.0", "3.0/s", "5.0", "9.0", "1", "12", "1.5s"));
    // 22.5 - 20 reads 2.5 without a plus, and 1.3 - 1.5 keeps its minus.
    EXPECT_THAT(Column(popup.nextAttrTexts), ElementsAre("", "2.5", "", "", "", "", "2", "-0.2s"));
}

TEST_F(GrowthTest, TowerPopupShowsTheAttackRateAsTheBattleUsesItAndSignsItsGains) {
    OpenTab("Build");
    TapAndWait("BuildPanel/Upgrade");
    TowerData tower = *GameConfig::GetTowerData(赤铜MK_I);
    // The second number goes into attackInterval_1 but is shown as a rate: 4 reads 4.0/s, not
    // 0.25/s.
    const auto setRow = [&](int index, float damage, float rate, float range) {
        TurretTowerLevelData& row = tower.turretTowerLevelData[index];
        std::tie(row.damage_1, row.attackInterval_1, row.attackRange_1) = std::tuple(damage, rate, range);
    };
    setRow(0, 10, 4, 5);
    setRow(1, 13, 3.5f, 5);
    TowerInfoPanel& popup = Get<TowerInfoPanel>();
    popup.Init(&tower);
    EXPECT_THAT(Column(popup.currentAttrTexts), ElementsAre("炮塔", "10.0", "4.0/s", "5.0", "-"));
    // Unlike the gun popup, gains carry a plus: 13 - 10 gives +3.0. A rate of 3.5 after 4 is a
    // loss of 0.5, and the equal range stays empty.
    EXPECT_THAT(Column(popup.nextAttrTexts), ElementsAre("", "+3.0", "-0.5/s", "", ""));

    setRow(0, 10, 0, 5);
    popup.Init(&tower);
    // The columns are read after this call, so a null tower must log its warning and leave what
    // was shown standing.
    popup.Init(nullptr);
    EXPECT_EQ(Column(popup.currentAttrTexts)[2], "-");
    // Without a current rate there is nothing to compare with, so no gain is shown either,
    // although the next row has 3.5.
    EXPECT_EQ(Column(popup.nextAttrTexts)[2], "");
    EXPECT_THAT(log.warnings, testing::Contains("TowerInfoPanel.Init: towerData is null"));
}

TEST_F(GrowthTest, TowerUpgradeTakesTheNextLevelsPriceAndRefreshesTheScreenBehind) {
    OpenTab("Build");
    const TowerLevelData& last = GameConfig::GetTowerData(尖刺陷阱)->towerLevelDatas.back();
    // Three fragments and five coins more than the price, which must be left over afterwards.
    Own(尖刺陷阱, last.level - 1, last.fragmentsRequired + 3);
    SetCoins(last.coinsRequired + 5);
    TapAndWait("BuildPanel/Upgrade");
    // The owned number is cut to the required one, so the three extra fragments do not show.
    EXPECT_EQ(TextOf("TowerInfoPanel/Fragments"), fmt::format("{0} / {0}", last.fragmentsRequired));
    TapAndWait("TowerInfoPanel/Upgrade");
    EXPECT_EQ(std::tuple(PlayerData::towerLevels[尖刺陷阱], PlayerData::towerFragment[尖刺陷阱], PlayerData::coin),
              std::tuple(last.level, 3, 5));
    EXPECT_EQ(WeekProgress(TaskType::防御塔升级), 1);
    EXPECT_EQ(TextOf("TowerInfoPanel/Fragments"), "已满级");
    EXPECT_EQ(ToastOf("TowerInfoPanel/Upgrade"), "已满级");
    TapAndWait("TowerInfoPanel/Close");
    // The tab behind the popup must have picked up the new level without being opened again.
    EXPECT_EQ(TextOf("BuildPanel/Level"), fmt::format("Lv.{}", last.level));
}

// ---- The tower tab

TEST_F(GrowthTest, TowerStripStopsAtItsEndsShowsOneTypeAndKeepsTheSelection) {
    OpenTab("Build");
    const BuildPanel& panel = Get<BuildPanel>();
    using enum TowerType;
    // The strip runs Trap, Turret, Defense, Utility. It starts at Trap, so the first Left has no
    // effect, and neither has Right at Utility; the named buttons jump straight to their type.
    const std::pair<const char*, TowerType> moves[]{{"Left", Trap},     {"Right", Turret}, {"Utility", Utility},
                                                    {"Right", Utility}, {"Left", Defense}, {"Trap", Trap}};
    for (const auto& [control, type] : moves) {
        TapAndWait(fmt::format("BuildPanel/{}", control));
        EXPECT_FLOAT_EQ(panel.towerTypeIcon->GetObject().Position().x, panel.towerTypeList[ToInt(type)]->Position().x);
        for (const auto& [tower, data] : GameConfig::TowerDatas()) {
            // Cards of the other types must be out of reach, not merely off to the side.
            EXPECT_EQ(CanTap(fmt::format("BuildPanel/{}", tower)), data->towerType == type) << ToString(tower);
        }
        // Looking through the types does not select another tower.
        EXPECT_EQ(panel.towerNameText->GetText(), "尖刺陷阱");
    }
    // No wait after this tap, so the next one arrives while the strip is moving. If both counted,
    // it would stop at Defense.
    Tap("BuildPanel/Right");
    TapAndWait("BuildPanel/Right");
    EXPECT_EQ(panel.currentTowerType, Turret) << "a tap during a move is ignored";
}

TEST_F(GrowthTest, TowerIsUnlockedByItsCardBeforeItCanBeEquipped) {
    OpenTab("Build");
    constexpr std::string_view kEquip = "BuildPanel/EquipSelectedTower";
    EXPECT_EQ(TextOf(kEquip), "已装备");
    TapAndWait("BuildPanel/捕兽夹");
    EXPECT_EQ(TextOf(kEquip), "未拥有");
    EXPECT_EQ(ToastOf(kEquip), "未拥有");
    // Tapping the button for a tower that is not owned leaves the equipped one in place.
    EXPECT_EQ(PlayerData::equippedTrapTower, 尖刺陷阱);

    // Level 0 with the fragments of row 0: enough to unlock, but not unlocked yet.
    Own(捕兽夹, 0, GameConfig::GetTowerData(捕兽夹)->towerLevelDatas[0].fragmentsRequired);
    // With enough fragments this tap on the card unlocks the tower; equipping still takes a tap of
    // its own.
    TapAndWait("BuildPanel/捕兽夹");
    EXPECT_EQ(TimesPlayed(AudioKey::武器解锁音效), 1);
    EXPECT_EQ(TextOf(kEquip), "装备");
    TapAndWait(kEquip);
    EXPECT_EQ(TextOf(kEquip), "已装备");
    EXPECT_EQ(PlayerData::equippedTrapTower, 捕兽夹);
}

TEST_F(GrowthTest, TowerDetailsComeFromTheFirstRowByTier) {
    OpenTab("Build");
    const BuildPanel& panel = Get<BuildPanel>();
    const TrapTowerLevelData& row = GameConfig::GetTowerData(尖刺陷阱)->trapTowerLevelData[0];
    // The tier picks the fields within the first row: level 0 reads the _1 fields, level 2 the _2
    // fields and level 5 the _3 fields.
    const std::tuple<int, float, float> tiers[]{{0, row.damage_1, row.attackInterval_1},
                                                {2, row.damage_2, row.attackInterval_2},
                                                {5, row.damage_3, row.attackInterval_3}};
    for (const auto& [level, damage, rate] : tiers) {
        // The texts are read right after this, so the open tab has to follow the player data
        // without another tap.
        Own(尖刺陷阱, level, 0);
        EXPECT_THAT(
            Column({panel.towerDamageText, panel.towerAttackIntervalText, panel.towerRangeText, panel.towerHealthText}),
            ElementsAre(fmt::to_string(damage), fmt::to_string(rate), "- - -", "- - -"));
    }
    EXPECT_THAT(TextOf("BuildPanel/Stat#2"), StartsWith("攻击/秒"));
}

// ---- The character tab

class CharacterTest : public GameTest {
protected:
    // The table is replaced after the launch and before the tab opens, so the panel is filled from
    // the test's rows. A test that wants other rows must change them before calling this.
    void OpenWith(int level, int exp) {
        LaunchAt(Stage::Beginner);
        GameConfig::playerLevelDatas = levels;
        PlayerData::AddPlayerLevel_PlayerExp(level - 1, exp);
        TapAndWait("NavigationPanel/Character", 1);
    }
    static auto Values() { return Column(Get<CharacterPanel>().characterStatsValueTexts); }
    static auto Gains() { return Column(Get<CharacterPanel>().characterStatsUpgradeValues); }

    static constexpr std::string_view kUpgrade = "CharacterPanel/Upgrade";
    // Here requiredExp stands in the row of the level being left, unlike the gun and tower prices:
    // going from 1 to 2 costs the 50 of the first row. The 99 of the last row is never asked for.
    std::vector<PlayerLevelData> levels{{.level = 1, .hp = 100, .damagePercent = 100, .luck = 1, .requiredExp = 50},
                                        {.level = 2, .hp = 140, .damagePercent = 103, .luck = 1, .requiredExp = 80},
                                        {.level = 3, .hp = 150, .damagePercent = 103, .luck = 3, .requiredExp = 99}};
};

TEST_F(CharacterTest, LevelsAreBoughtWithExperienceAndTheSurplusStays) {
    OpenWith(1, 70);
    EXPECT_THAT(Values(), ElementsAre("100", "0%", "0%", "1%", "100%", "+0%"));
    // Health gains 140 - 100 and damage 103 - 100; luck stays at 1, so its gain is hidden.
    EXPECT_THAT(Gains(), ElementsAre("40", "", "", "", "3%", ""));
    TapAndWait(kUpgrade, 0.65);
    // Caught while the number is still counting from 100 up to 140.
    EXPECT_THAT(std::stoi(Values()[0]), testing::AllOf(testing::Gt(100), testing::Lt(140)));
    Wait(1.2);
    EXPECT_EQ(TextOf("CharacterPanel/Level"), "等级2");
    // 70 - 50 leaves 20, and 20 of 80 fills a quarter of the bar.
    EXPECT_EQ(TextOf("CharacterPanel/Experience"), "20/80 Exp");
    EXPECT_FLOAT_EQ(Get<CharacterPanel>().characterCurrentExpFillImage->fillAmount, 0.25f);
    EXPECT_THAT(Gains(), ElementsAre("10", "", "", "2%", "", ""));
    EXPECT_EQ(ToastOf(kUpgrade), "经验不足");

    // Brings 20 to exactly 80, so the upgrade must go through at the bare price and leave 0.
    PlayerData::AddPlayerLevel_PlayerExp(0, 60);
    TapAndWait(kUpgrade, 2);
    EXPECT_EQ(TextOf("CharacterPanel/Experience"), "0 EXP");
    // At the last level the bar is full, even though no experience is left.
    EXPECT_EQ(Get<CharacterPanel>().characterCurrentExpFillImage->fillAmount, 1);
    EXPECT_THAT(Gains(), Each(""));
    EXPECT_EQ(ToastOf(kUpgrade), "已满级");
    EXPECT_EQ(std::pair(PlayerData::playerLevel, WeekProgress(TaskType::人物升级)), std::pair(3, 2));
}

TEST_F(CharacterTest, LeavingInMidUpgradeLeavesTheFinalValuesAndTheGainsInPlace) {
    OpenWith(1, 50);
    const Text& gain = *Get<CharacterPanel>().characterStatsUpgradeValues[0];
    // Noted before the upgrade, because its animation moves and fades this text.
    const Vec2 rest = gain.GetObject().Position();
    TapAndWait(kUpgrade, 0.55);
    // Leaves while the numbers are still running.
    Tap("NavigationPanel/Home");
    TapAndWait("NavigationPanel/Character", 0.1);
    // The final value must stand at once on return, not a number from the middle of the count.
    EXPECT_EQ(Values()[0], "140");
    Wait(1.5);
    // The gain now shows the step from level 2 to 3, fully opaque and back where it was.
    EXPECT_EQ(std::tuple(Gains()[0], gain.color.a, gain.GetObject().Position()), std::tuple("10", 1.f, rest));
}

TEST_F(CharacterTest, HelpCoversTheButtonAndABrokenTableCostsNothing) {
    // A price of 0 counts as a broken row, not as a free upgrade.
    levels[0].requiredExp = 0;
    OpenWith(1, 500);
    TapAndWait("CharacterPanel/Tips");
    EXPECT_FALSE(CanTap(kUpgrade));
    TapAndWait("CharacterPanel/CloseTips");
    EXPECT_EQ(ToastOf(kUpgrade), "配置异常");
    GameConfig::playerLevelDatas = {};
    // The table is looked up at the tap, so emptying it while the tab is open changes the answer.
    EXPECT_EQ(ToastOf(kUpgrade), "无配置");
    EXPECT_EQ(std::pair(PlayerData::playerLevel, PlayerData::playerExp), std::pair(1, 500));
}

// ---- The codex and the settings

TEST_F(GrowthTest, CodexShowsASilhouetteUntilTheZombieHasBeenMet) {
    LaunchAt(Stage::Beginner);
    TapAndWait("HomePanel/Codex");
    // This reference is used again after the codex has been closed and reopened, so the same cell
    // must be reused.
    const CodexItem& cell = *Require("CodexPanel/胖僵尸").Get<CodexItem>();
    EXPECT_THAT(TextOf("CodexPanel/胖僵尸"), StartsWith("???"));
    EXPECT_TRUE(cell.zombieGraphic->color == kBlack && cell.lockedPanel->ActiveSelf());
    TapAndWait("CodexPanel/Close");

    // Changed while the codex is closed; the next opening has to show it.
    PlayerData::SetZombieIsUnlocked(ZombieName::胖僵尸, true);
    TapAndWait("HomePanel/Codex");
    EXPECT_THAT(TextOf("CodexPanel/胖僵尸"), StartsWith("胖僵尸"));
    EXPECT_TRUE(cell.zombieGraphic->color == kWhite && !cell.lockedPanel->ActiveSelf());
    // Meeting one zombie must not reveal another.
    EXPECT_THAT(TextOf("CodexPanel/保安僵尸"), HasSubstr("???"));
    EXPECT_EQ(Get<CodexPanel>().codexItemsContainer->ChildCount(), 8);
}

TEST_F(GrowthTest, SettingsOpenWithoutChangingAnythingAndEachControlActsOnItsOwnValue) {
    LaunchAt(Stage::Beginner);
    AudioManager& audio = *AudioManager::Instance();
    const auto switches = [&] {
        // The mute flags are inverted, so that true means on for each of the three.
        return std::tuple(!audio.GetMusicMute(), !audio.GetSFXMute(), audio.GetVibrateEnable());
    };
    audio.SetMusicVolume(0.3f);
    // Muted with a volume above 0: filling in the slider at 0.3 on opening must not switch the
    // music on again.
    audio.SetMusicMute(true);
    TapAndWait("HomePanel/Setting");
    const SettingPanel& panel = Get<SettingPanel>();
    EXPECT_EQ(switches(), std::tuple(false, true, true));
    EXPECT_EQ(std::pair(panel.musicSlider->Value(), panel.musicToggle->IsOn()), std::pair(0.3f, false));

    Tap("SettingPanel/MusicToggle");
    Tap("SettingPanel/SoundToggle");
    EXPECT_EQ(switches(), std::tuple(true, false, true));
    Tap("SettingPanel/VibrateToggle");
    // The sound was switched off above. Dragging its slider to the right end sets volume 1 and
    // also switches it on again.
    Drag("SettingPanel/SoundSlider", "SettingPanel/SoundToggle");
    EXPECT_EQ(switches(), std::tuple(true, true, false));
    EXPECT_EQ(std::pair(audio.GetSFXVolume(), panel.soundToggle->IsOn()), std::pair(1.f, true));

    Drag("SettingPanel/MusicSlider", "SettingPanel/Music/Icon");
    EXPECT_EQ(std::pair(audio.GetMusicVolume(), panel.musicToggle->IsOn()), std::pair(0.f, false));
    // At volume 0 the toggle shows off, yet the mute flag stays clear, so raising the volume is
    // enough to bring the music back.
    EXPECT_FALSE(audio.GetMusicMute());
    Tap("SettingPanel/MusicSlider");
    // A tap lands in the middle of the slider, hence about one half.
    EXPECT_NEAR(audio.GetMusicVolume(), 0.5f, 0.01f);
    EXPECT_TRUE(panel.musicToggle->IsOn());
    Tap("SettingPanel/Close");
    EXPECT_FALSE(IsOpen("SettingPanel"));
}

} // namespace
} // namespace holdout::playtest

/*
 * Plays one level three times, to a defeat, to a victory and to an exit from the pause menu, and
 * photographs the screens on the way. Each battle returns home before the next one starts. The
 * middle steps depend on order: the empty pack must be shot before the bag is filled, and the
 * first death must be revived before the second can double the reward. ShootBattle puts the
 * selected level back at the end and sets the difficulty to Easy.
 */
#include "battle/combat/OneOutOfThreeConfig.h"
#include "battle/control/GameManager.h"
#include "battle/control/MapManager.h"
#include "battle/screens/GamePanel.h"
#include "battle/screens/OneOutOfThreeItem.h"
#include "battle/units/PlayerController.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "playtest/bot/Bot.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Profiles.h"
#include "playtest/driver/Sight.h"
#include "playtest/gallery/Pictures.h"
#include "ui/UIManager.h"

namespace holdout::playtest {
namespace {

constexpr LevelName kLevel = LevelName::第三关;

// The picture is named after the panel plus the state, such as "PackPanel-empty", and the panel
// must have a control named Close.
void ShootPopup(Album& album, const std::string& button, const std::string& panel, std::string_view state = {}) {
    Tap("GamePanel/" + button);
    album.Snap(panel + std::string(state));
    Tap(panel + "/Close");
}

void GoHomeBy(std::string_view button) {
    Tap(button);
    WaitForScene();
}

/// More than the lists show without scrolling.
void FillTheBag() {
    GameManager& battle = *GameManager::I();
    battle.AddReward(RewardType::金币, 1280);
    battle.AddReward(RewardType::钻石, 6);
    battle.AddReward(RewardType::普通抽奖券, 2);
    battle.AddReward(RewardType::高级抽奖券, 1);
    // Visits the codes 1, 5, 9 and so on to 25, which makes seven guns; code 9 gets 9 % 5 + 1 = 5
    // fragments and code 25 gets 1.
    for (int code = 1; code <= 28; code += 4) battle.AddGunFragment(static_cast<GunName>(code), code % 5 + 1);
    battle.AddTowerFragment(TowerName::捕兽夹, 3);
    battle.AddTowerFragment(TowerName::晶核MK_II, 1);
}

void ShootOffers(Album& album) {
    album.Snap("OneOutOfThreePanel", 1.1);
    Tap("OneOutOfThreePanel/RefreshFree");
    Tap("OneOutOfThreePanel/Refresh");
    album.Snap("OneOutOfThreePanel-video");
    Tap("OneOutOfThreePanel/GetAll");
}

void ShootLostBattle(Album& album) {
    StartBattle(kLevel);
    album.Snap("GamePanel");
    ShootPopup(album, "Pack", "PackPanel", "-empty");
    ShootPopup(album, "Pause", "PausePanel", "-empty");
    album.Snap("GamePanel-hint", 10);

    PlayerController& player = *PlayerController::I();
    // Stops at two kills, or after sixty turns of the bot, so a slow fight cannot hang the
    // gallery.
    for (int second = 0; second < 60 && GameManager::I()->killCount < 2; ++second) FightFor(1);
    // Takes 70% of the health that is left, not of the full health, so the amount stays below what
    // the player still has after the fight.
    player.TakeDamage(static_cast<float>(player.currentHP) * 0.7f);
    UIManager::Instance()->GetPanel<GamePanel>()->CreateRewardItem(RewardType::钻石, 1, {100, 100});
    Wait(0.4);
    album.SnapNow("GamePanel-fight");
    // The flying loot shows a Count on the GamePanel; the popups wait until none is visible.
    WaitUntil("the end of the loot's flight", [] { return !Find("GamePanel/Count"); });

    FillTheBag();
    ShootPopup(album, "Pack", "PackPanel");
    player.Die();
    album.Snap("LevelFailedPanel", 2);
    Tap("LevelFailedPanel/Revive");
    ShootOffers(album);
    // Asks for a second set of offers, this time to take a single card: Get#2 is the second
    // visible Get button.
    MapManager::I()->OpenOneOutOfThreePanel();
    Wait(1.1);
    Tap("OneOutOfThreePanel/Get#2");
    ShootPopup(album, "Pause", "PausePanel");

    player.Die();
    Tap("LevelFailedPanel/DoubleReward");
    album.Snap("LevelFailedPanel-doubled", 2);
    GoHomeBy("LevelFailedPanel/Confirm");
}

void ShootWonBattle(Album& album) {
    StartBattle(kLevel, Difficulty::Normal);
    album.Snap("GamePanel-normal");
    // Raises the completion event directly, so the victory needs no fighting.
    EventManager::TriggerEvent(GameEvents::OnLevelComplete);
    album.Snap("LevelCompletePanel", 2);
    GoHomeBy("LevelCompletePanel/Confirm");
}

/// Every card of the game, three to a picture.
void ShootCards(Album& album) {
    const OneOutOfThreeConfig& config = *GameConfig::OneOutOfThreeConfig();
    std::vector<TowerBonusData> forTowers;
    std::vector<const CharacterBonusData*> cards;
    const auto addForGun = [&](const BonusDataAsset* pool) {
        for (const CharacterBonusData& bonus : BonusesOf(pool)) cards.push_back(&bonus);
    };
    // The pack holds nothing for the universal pool, a tower type for the type pools or a tower
    // name for the named ones, and so picks the matching TowerBonusData constructor.
    const auto addForTowers = [&](const BonusDataAsset* pool, auto... target) {
        for (const CharacterBonusData& bonus : BonusesOf(pool)) forTowers.emplace_back(bonus, target...);
    };
    addForGun(config.weaponUniversalAsset);
    for (const auto& [type, pool] : config.weaponAssets) addForGun(pool);
    addForTowers(config.towerUniversalAsset);
    for (const auto& [type, pool] : config.towerTypeUniversalAssets) addForTowers(pool, type);
    for (const auto& [name, pool] : config.towerAssets) addForTowers(pool, name);
    // Pointers are taken once forTowers has stopped growing, since a reallocation would leave
    // earlier ones dangling.
    for (const TowerBonusData& bonus : forTowers) cards.push_back(&bonus);

    MapManager::I()->OpenOneOutOfThreePanel();
    Wait(1.1);
    // Finds a card through its Get button, counted from 1 on the screen, and climbs to the item
    // that owns it.
    const auto slot = [](std::size_t index) {
        return Require(fmt::format("OneOutOfThreePanel/Get#{}", index + 1)).GetInParents<OneOutOfThreeItem>();
    };
    for (std::size_t first = 0; first < cards.size(); first += 3) {
        // The last picture is filled up from the start of the list: with 7 cards, cards-03 shows
        // the seventh, the first and the second.
        for (std::size_t i = 0; i < 3; ++i) slot(i)->Init(cards[(first + i) % cards.size()]);
        album.Snap(fmt::format("cards-{:02}", first / 3 + 1), 0.05);
    }
    Tap("OneOutOfThreePanel/RefreshFree"); // the battle's own cards again
    Tap("OneOutOfThreePanel/Get");
}

void ShootAbandonedBattle(Album& album) {
    StartBattle(kLevel, Difficulty::Hard);
    album.Snap("GamePanel-hard");
    ShootCards(album);
    Tap("GamePanel/Pause");
    // No Snap stands between the two taps here, so the pause menu gets its settling time from this
    // wait.
    Wait(0.8);
    GoHomeBy("PausePanel/Exit");
}

} // namespace

void ShootBattle(Album& album) {
    const LevelName level = PlayerData::currentLevel;
    ShootLostBattle(album);
    ShootWonBattle(album);
    ShootAbandonedBattle(album);
    PlayerData::SetCurrentLevel(level);
    PlayerData::SetCurrentDifficulty(Difficulty::Easy);
    Tap("NavigationPanel/Home");
}

} // namespace holdout::playtest

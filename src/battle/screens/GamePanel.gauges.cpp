/*
 * Shows health, silver and magazine, either at once or by a tween towards the new value. The Show
 * methods write the true numbers directly, for a new battle or to end an animation, while the
 * event handlers animate. Both first kill the tweens of the gauge's number and bar, so that an old
 * one cannot write over the new. Health and silver count on from a remembered number; the magazine
 * reads the gun each time.
 */
#include "battle/screens/GamePanel.h"

#include "battle/combat/BonusController.h"
#include "battle/combat/CombatUtility.h"
#include "battle/control/MapManager.h"
#include "battle/units/PlayerController.h"
#include "ui/Motions.h"

namespace holdout {
namespace {

constexpr float kHealthSeconds = 0.25f;
constexpr float kSilverSeconds = 0.35f;

// An empty or unknown whole gives 0 instead of a division by zero; 15 of 60 gives 0.25.
float Share(int count, float whole) { return whole > 0 ? static_cast<float>(count) / whole : 0; }

const GunBase* PlayerGun() {
    // Null without a character or a weapon, in which case the magazine is left as it stands.
    const PlayerController* player = PlayerController::I();
    return player ? player->playerWeapon.Get() : nullptr;
}

int Capacity(const GunBase& gun) { return gun.gunCurrentLevelData ? gun.GetAmmoCapacity() : 0; }
float MagazineShare(const GunBase& gun) { return Share(gun.currentBulletCount, static_cast<float>(Capacity(gun))); }

/// How long the bar takes to drop after a shot: a little less than the time to the next one.
float ShotSeconds(const GunBase& gun) {
    const float fireRate = gun.gunCurrentLevelData ? gun.gunCurrentLevelData->fireRate : 0;
    // At 5 shots a second this is 0.6 * 0.2 = 0.12 seconds. At 1 shot, 0.6 is cut to 0.2; at 20
    // shots, 0.03 is raised to 0.05. A gun without a rate gets 0.1.
    return fireRate > 0 ? std::clamp(0.6f * (1 / fireRate), 0.05f, 0.2f) : 0.1f;
}

// Kill the bar's earlier fill tween before calling this, or both will write the same field.
Tween FillTo(Image& bar, float amount, float seconds) { return Tween::Field(bar, bar.fillAmount, amount, seconds); }

} // namespace

// ---- Health

void GamePanel::ShowHealth() {
    StopHealthTweens();
    const PlayerController& player = *PlayerController::I();
    _lastDisplayedHP = player.currentHP;
    playerHPText->Format("{}/{}", player.currentHP, player.playerLevelData->hp);
    playerHPFill->fillAmount = Share(player.currentHP, static_cast<float>(player.playerLevelData->hp));
}

void GamePanel::StopHealthTweens() {
    _hpFillTween.Kill();
    _hpTextTween.Kill();
}

void GamePanel::OnPlayerHPChanged() {
    StopHealthTweens();
    const PlayerController& player = *PlayerController::I();
    // Worked out anew on each event, so a changed health bonus reaches both the bar and the text.
    const float maxHP = CombatUtility::CalcHealth(static_cast<float>(player.playerLevelData->hp),
                                                  player.playerBonusController->CombatNumericBox()->healthPercent);
    // Seven digits are all that a float has; more would show its rounding.
    const auto show = [this, maxHP](int health) { playerHPText->Format("{}/{:.7g}", health, maxHP); };
    _hpFillTween = FillTo(*playerHPFill, Share(player.currentHP, maxHP), kHealthSeconds);
    _hpTextTween = Tween::Count(_lastDisplayedHP, player.currentHP, kHealthSeconds, {this, show});
    // Set at once, not when the count ends: a drop from 100 to 80 that is interrupted by one to 70
    // goes on from 80.
    _lastDisplayedHP = player.currentHP;
}

// ---- Silver

void GamePanel::ShowSilver(int silver) {
    _coinTextTween.Kill();
    _lastDisplayedCoin = silver;
    coinText->SetNumber(silver);
}

void GamePanel::OnCoinChanged() {
    const int target = MapManager::I()->CurrentCoin();
    const auto show = [this](int silver) { coinText->SetNumber(silver); };
    _coinTextTween.Kill();
    // The remembered number moves only on completion, unlike that of health. A count from 50 to 60
    // that is interrupted by one to 70 starts from 50 again.
    _coinTextTween = Tween::Count(_lastDisplayedCoin, target, kSilverSeconds, {this, show})
                         .With(Ease::OutCubic)
                         .Unscaled()
                         .OnComplete({this, [this, target] { _lastDisplayedCoin = target; }});
    // Silver that is spent counts down without a bounce.
    if (_lastDisplayedCoin < target) BounceSilverIcon();
}

void GamePanel::BounceSilverIcon() {
    Motions::BounceIcon(silverIcon->GetObject(), _coinIconTween);
    _coinIconTween.Unscaled();
}

// ---- Magazine

void GamePanel::StopMagazineTweens() {
    _bulletFillTween.Kill();
    _bulletTextTween.Kill();
}

void GamePanel::ShowMagazine() {
    StopMagazineTweens();
    const GunBase* gun = PlayerGun();
    if (!gun) return;
    playerBulletFill->fillAmount = MagazineShare(*gun);
    playerBulletText->SetNumber(gun->currentBulletCount);
}

void GamePanel::OnPlayerBulletChanged() {
    StopMagazineTweens();
    const GunBase* gun = PlayerGun();
    if (!gun) return;
    _bulletFillTween = FillTo(*playerBulletFill, MagazineShare(*gun), ShotSeconds(*gun));
    playerBulletText->SetNumber(gun->currentBulletCount);
}

void GamePanel::OnPlayerReloadStarted() {
    // Kills the drop after the last shot and sets the bar to the true share, from which the reload
    // then fills it.
    ShowMagazine();
    const GunBase* gun = PlayerGun();
    if (!gun) return;
    const float seconds = gun->gunCurrentLevelData ? gun->GetReloadTime() : 0;
    const auto show = [this](int bullets) { playerBulletText->SetNumber(bullets); };
    // Both tweens are linear and equally long, so bar and number agree: from 6 of 30 bullets,
    // half-way shows 18 and a bar at 0.6. The gun's own count is not touched; ShowMagazine reads
    // it when the reload finishes.
    _bulletFillTween = FillTo(*playerBulletFill, 1, seconds).With(Ease::Linear);
    _bulletTextTween = Tween::Count(gun->currentBulletCount, Capacity(*gun), seconds, {this, show}).With(Ease::Linear);
}

} // namespace holdout

/*
 * Checks the combat arithmetic, then follows bonuses from the moment they are chosen to the
 * numbers they change. The fixture makes a card, sends it through EventManager as a choice and
 * leaves the listeners to apply it; the tests then read the character's numeric box, the towers'
 * boxes or a zombie's pace. Slows need a second event, a hit, and simulated time to run out.
 */
#include "battle/UnitArena.h"
#include "battle/combat/BonusChosenArgs.h"
#include "battle/combat/BonusData.h"
#include "battle/combat/BonusOperators.h"
#include "battle/combat/CombatUtility.h"
#include "battle/units/PlayerAttackedEnemyArgs.h"
#include "framework/QoviTimerManager.h"

namespace holdout {
namespace {

// Percentages are whole numbers here: 30 with 10 percent more gives 33, and 10 with 5 percent more
// is 10.5, which becomes 11. Penetration is held between 0 and 10 in these cases, as 8 + 5 stops
// at 10 and 1 - 3 at 0.
TEST(CombatUtility, RoundsClampsAndRolls) {
    EXPECT_EQ(CombatUtility::CalcMagazine(30, 10), 33);
    EXPECT_EQ(CombatUtility::CalcMagazine(10, 5), 11);
    EXPECT_EQ(CombatUtility::CalcMagazine(10, -50), 5);
    EXPECT_EQ(CombatUtility::CalcPenetration(8, 5), 10);
    EXPECT_EQ(CombatUtility::CalcPenetration(1, -3), 0);

    bool isCrit = false;
    // A chance of 100 makes the roll certain: 10 at 200 percent is 20, and the extra 50 percent of
    // a critical hit makes 30.
    EXPECT_FLOAT_EQ(CombatUtility::CalcDamageWithCrit(10, 200, 50, 100, isCrit), 30);
    EXPECT_TRUE(isCrit);
    EXPECT_FLOAT_EQ(CombatUtility::CalcDamage(10, 100, 50, 0), 10);

    engine::test::LogCapture log;
    // The percent 0.5 is taken literally, 10 * 0.005 = 0.05, and the call also logs one error. The
    // capture starts just above, so it counts this call alone.
    EXPECT_FLOAT_EQ(CombatUtility::CalcDamage(10, 0.5f, 50, 0), 0.05f);
    EXPECT_EQ(log.errors.size(), 1u);
}

class Bonus : public UnitArena {
protected:
    void SetUp() override {
        UnitArena::SetUp();
        if (!QoviTimerManager::Exists()) Object::Create("Timers").Add<QoviTimerManager>();
    }

    // The cards live in a deque because emplace_back there leaves references to earlier elements
    // valid; with a vector, a second Make could invalidate the first card. The operator goes into
    // entry 1 behind an empty entry, so each use also shows that an entry without an operator is
    // tolerated.
    CharacterBonusData& Make(std::string_view kind, float value) {
        CharacterBonusData& bonus = _bonuses.emplace_back();
        bonus.operatorEntries = {{}, {BonusOperatorBase::Create(kind)}};
        bonus.operatorEntries[1].operatorBase->value = value;
        return bonus;
    }
    static void Choose(const CharacterBonusData& bonus) {
        OnChoosePlayerOneOutOfThreeArgs args;
        args.SetCharacterBonusData(&bonus);
        EventManager::TriggerEvent(GameEvents::OnChoosePlayerOneOutOfThree, nullptr, &args);
    }
    void ChooseSlow(float seconds) {
        CharacterBonusData& slow = Make("EnemyMoveSpeedDecelerateOperator", -50);
        // The unchecked cast holds only because the kind named on the line above creates this very
        // operator. The two must change together.
        static_cast<EnemyMoveSpeedDecelerateOperator&>(*slow.operatorEntries[1].operatorBase).duration = seconds;
        Choose(slow);
    }
    // Only announces a hit. It fires no bullet and deals no damage itself, so a slow can be tested
    // apart from guns.
    static void Hit(ZombieBase& zombie) {
        PlayerAttackedEnemyArgs args;
        args.SetTarget(&zombie.GetObject());
        EventManager::TriggerEvent(GameEvents::OnPlayerAttackedEnemy, nullptr, &args);
    }
    /// One that is too far away to arrive during a test.
    static ZombieBase& Walker() { return Spawn(ZombieName::普通僵尸, {14, 14}); }
    // 1 is the zombie's normal speed, and a slow of -50 gives 0.5.
    static float Pace(const ZombieBase& zombie) { return zombie._pathAgent->maxSpeed / zombie.zombieData->speed; }

private:
    std::deque<CharacterBonusData> _bonuses;
};

TEST_F(Bonus, EachOperatorChangesItsOwnNumberAndRepeatsAddUp) {
    using Box = PlayerCombatNumericBox;
    // The value 2.5 is applied twice. The first six numbers gain 4, since each 2.5 counts as 2
    // before it is added, while rounding the sum would give 5. The others keep the fraction and
    // gain 5, or lose it in the case of reload time.
    const std::tuple<const char*, std::function<float(const Box&)>, float> cases[] = {
        {"CriticalChanceOperator", &Box::criticalChance, 4},
        {"CriticalDamageOperator", &Box::criticalDamage, 4},
        {"DamagePercentOperator", &Box::damagePercent, 4},
        {"PenetrationOperator", &Box::extraPenetration, 4},
        {"AccuracyOperator", &Box::extraAccuracy, 4},
        {"BulletCountOperator", &Box::extraBullet, 4},
        {"FireRatePercentOperator", &Box::fireRatePercent, 5},
        {"HealthPercentOperator", &Box::healthPercent, 5},
        {"MoveSpeedPercentOperator", &Box::moveSpeedPercent, 5},
        {"MagazinePercentOperator", &Box::magazinePercent, 5},
        {"AttackRangeOperator", &Box::attackRangePercent, 5},
        {"ReloadTimePercentOperator", &Box::reloadTimePercent, -5},
    };
    for (const auto& [kind, read, gain] : cases) {
        // The alias Box hides the fixture's method of that name, so without this-> the expression
        // would build a new, empty box instead of reading the character's.
        const float before = read(this->Box());
        const CharacterBonusData& bonus = Make(kind, 2.5f);
        Choose(bonus);
        Choose(bonus);
        EXPECT_FLOAT_EQ(read(this->Box()) - before, gain) << kind;
    }
}

// Health moves in proportion to the maximum: 40 of 100 becomes 60 of 150. Then 150 of 150 becomes
// 125 of 125, as the percents add up to 150 - 25. The direct writes to currentHP raise no event,
// so the two choices account for both changes.
TEST_F(Bonus, HealthKeepsItsShareOfTheNewMaximum) {
    ASSERT_EQ(player->playerLevelData->hp, 100);
    const EventSpy changes(GameEvents::OnPlayerHPChanged);
    player->currentHP = 40;
    Choose(Make("HealthPercentOperator", 50));
    EXPECT_EQ(player->currentHP, 60);
    player->currentHP = 150;
    Choose(Make("HealthPercentOperator", -25));
    EXPECT_EQ(player->currentHP, 125);
    EXPECT_EQ(changes.count, 2);
}

TEST_F(Bonus, AMutexBonusIsRefusedOnceTheOneItNamesIsApplied) {
    CharacterBonusData& once = Make("PenetrationOperator", 1);
    // A card that names itself excludes its own repeat: the first choice finds nothing of that
    // name applied, the second does.
    once.bonusName = once.mutexName = "once";
    once.otherOperatorType = CharacterBonusData::OtherOperatorType::Mutex;
    Choose(once);
    Choose(once);
    EXPECT_EQ(Box().extraPenetration, 1);
    EXPECT_EQ(player->playerBonusController->AppliedBonuses().size(), 1u);
}

TEST_F(Bonus, ATowerBonusReachesOnlyTheStandingTowersThatItNames) {
    const auto build = [](TowerName name, float x) {
        return Build(name, {x, 8}).GetObject().Get<TowerBonusController>();
    };
    const auto choose = [](const CharacterBonusData& bonus) {
        OnChooseTowerOneOutOfThreeArgs args(&bonus);
        EventManager::TriggerEvent(GameEvents::OnChooseTowerOneOutOfThree, nullptr, &args);
    };
    auto *spikes = build(TowerName::尖刺陷阱, -6), *trap = build(TowerName::捕兽夹, -3);
    auto* turret = build(TowerName::赤铜MK_I, 0);
    const TowerBonusData all(Make("TowerDamagePercentOperator", 1));
    const TowerBonusData traps(Make("TowerDamagePercentOperator", 10), TowerType::Trap);
    const TowerBonusData named(Make("TowerDamagePercentOperator", 100), TowerName::捕兽夹);
    // The values 1, 10 and 100 differ so that each sum shows which cards arrived. From a base of
    // 100 the turret gets only the first (101), the spikes the first two (111) and the named trap
    // all three (211).
    for (const TowerBonusData* bonus : {&all, &traps, &named}) choose(*bonus);
    // This one is a plain CharacterBonusData rather than a TowerBonusData, and its 1000 must show
    // up in none of the sums.
    choose(Make("TowerDamagePercentOperator", 1000));

    EXPECT_EQ(turret->CombatNumericBox()->damagePercent, 101);
    EXPECT_EQ(spikes->CombatNumericBox()->damagePercent, 111);
    EXPECT_EQ(trap->CombatNumericBox()->damagePercent, 211);
    // Built after the choices, so it keeps the base of 100 even though its name matches.
    EXPECT_EQ(build(TowerName::捕兽夹, 3)->CombatNumericBox()->damagePercent, 100);
}

TEST_F(Bonus, ASecondHitProlongsTheSlowWithoutDeepeningIt) {
    ChooseSlow(1);
    ZombieBase& zombie = Walker();
    Hit(zombie);
    RunSeconds(0.8);
    // The first slow would end at 1.0 s, but this hit at 0.8 s moves the end to 1.8 s. The pace is
    // therefore still 0.5 at 1.6 s, not lower, and back to 1 at 2.1 s.
    Hit(zombie);
    RunSeconds(0.8);
    EXPECT_FLOAT_EQ(Pace(zombie), 0.5f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Pace(zombie), 1);
    Hit(zombie);
    EXPECT_FLOAT_EQ(Pace(zombie), 0.5f);
}

TEST_F(Bonus, ASlowEndsInThePoolAndAKillingHitStartsNone) {
    ChooseSlow(1);
    // Counted after the choice but before the first hit, so that a timer left by either hit shows
    // up as a difference.
    const int idleTimers = QoviTimerManager::I()->GetActiveTimerCount();
    ZombieBase& zombie = Walker();
    Hit(zombie);
    zombie.ForceDie();
    Hit(zombie);
    EXPECT_EQ(zombie._bonusController->ZombieCombatNumericBox()->moveSpeedPercent, 0);
    EXPECT_EQ(QoviTimerManager::I()->GetActiveTimerCount(), idleTimers);
}

TEST_F(Bonus, SkillsEndWithTheCharacter) {
    // A duration of 0 means that the slow has no end, not that it ends at once.
    ChooseSlow(0);
    Choose(Make("InfiniteAmmoOperator", 0));
    EXPECT_TRUE(player->playerWeapon->hasInfiniteAmmo);
    ZombieBase& zombie = Walker();
    Hit(zombie);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Pace(zombie), 0.5f) << "a slow without a duration lasts";

    player->GetObject().DestroyNow();
    // This counts all listeners of the event, so it also fails if anything else in the arena stays
    // subscribed to it.
    EXPECT_EQ(EventManager::ListenerCount(GameEvents::OnPlayerAttackedEnemy), 0);
}

} // namespace
} // namespace holdout

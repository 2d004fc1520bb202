/*
 * Drives the player's character through walking, aiming, being hit, dying and reviving. A test
 * sets the stick through the static `GamePanel::playerMoveDirection`, lets frames or seconds pass,
 * and reads position, facing, health and animation from `player`. The stick keeps its value until
 * it is set again, so later steps of a test still walk unless it is cleared.
 */
#include "battle/UnitArena.h"

#include "battle/effects/MoveEffect.h"

namespace holdout {
namespace {

using PlayerTest = UnitArena;

TEST_F(PlayerTest, WalksWithTheStickSortsByHeightAndKicksUpDust) {
    Box().moveSpeedPercent = 50;
    GamePanel::playerMoveDirection = {0, 0.5f};
    ASSERT_TRUE(Within(1, [] { return !Live<MoveEffect>().empty(); }));
    EXPECT_EQ(Live<MoveEffect>()[0]->spawnAnimation->sortingOrder, player->GetPlayerSortingOrder() - 1);
    const float before = PlayerPosition().y;
    RunSeconds(1);
    // Half a stick times 1.5 for the 50 percent bonus, over one second.
    EXPECT_NEAR(PlayerPosition().y - before, 0.5f * 1.5f * player->moveSpeed, 0.05f);
    // A lower character gets a higher order and is drawn in front; the tolerance allows for
    // movement within a frame.
    EXPECT_NEAR(player->GetPlayerSortingOrder(), -100 * PlayerPosition().y, 2);
    EXPECT_LT(player->playerWeapon->meshRenderer->sortingOrder, player->GetPlayerSortingOrder());

    GamePanel::playerMoveDirection = Vec2(0);
    RunSeconds(1);
    EXPECT_EQ(player->playerSkeletonAnim->Current()->Name(), "idle");
    EXPECT_TRUE(Live<MoveEffect>().empty());
}

TEST_F(PlayerTest, FacesWhereItWalksUnlessItsGunSeesAZombie) {
    using enum PlayerDireaction;
    // Each diagonal belongs to one facing: up-right counts as Up, up-left as Left, down-left as
    // Down and down-right as Right.
    const std::pair<Vec2, PlayerDireaction> cases[] = {{{1, 1}, Up},     {{-1, 1}, Left}, {{-1, -1}, Down},
                                                       {{1, -1}, Right}, {{0, 1}, Up},    {{-1, 0}, Left},
                                                       {{0, -1}, Down},  {{1, 0}, Right}};
    for (const auto& [stick, facing] : cases) {
        GamePanel::playerMoveDirection = stick;
        RunFrames();
        EXPECT_EQ(player->playerDireaction, facing) << stick.x << " " << stick.y;
    }
    // The last case left the character facing right.
    EXPECT_TRUE(player->playerSkeletonAnim->flipX);

    // The stick still points right while the zombie stands on the left, so facing and walking part
    // ways.
    Dummy({-3, 0});
    RunFrames(3);
    EXPECT_EQ(player->playerDireaction, Left);
    EXPECT_EQ(player->playerState, PlayerState::Move);
    EXPECT_LT(player->playerWeapon->bulletSpawnPoint->Position().x, PlayerPosition().x);
}

TEST_F(PlayerTest, AHitTruncatesHealthAndGivesAMomentOfInvincibility) {
    player->currentHP = 100;
    // 100 - 2.5 = 97.5 is cut to 97, and the hit of 50 right after it falls into the
    // invincibility.
    player->TakeDamage(2.5f);
    player->TakeDamage(50);
    EXPECT_EQ(player->currentHP, 97);
    RunSeconds(0.15);
    EXPECT_LT(player->playerSkeletonAnim->color.g, 0.5f);
    RunSeconds(0.2);
    EXPECT_EQ(player->playerSkeletonAnim->color, kWhite);

    // The invincibility has run out by now, so it is the tutorial level that keeps the health at
    // 97; the same hit counts in the next level.
    PlayerData::currentLevel = LevelName::教程关;
    player->TakeDamage(7);
    EXPECT_EQ(player->currentHP, 97);
    PlayerData::currentLevel = LevelName::第一关;
    player->TakeDamage(7);
    EXPECT_EQ(player->currentHP, 90);
}

TEST_F(PlayerTest, FailsTheLevelOncePerDeathAndRevivesWhole) {
    const EventSpy failures(GameEvents::OnLevelFailed);
    GamePanel::playerMoveDirection = {1, 0};
    RunFrames(2);
    player->TakeDamage(1e6f);
    RunFrames(2);
    const Vec2 grave = PlayerPosition();
    // The stick is still held to the right, yet the dead character must stay where it fell.
    RunSeconds(1);
    player->TakeDamage(1);
    EXPECT_EQ(failures.count, 1);
    EXPECT_NEAR(Distance(PlayerPosition(), grave), 0, 0.01f);

    GamePanel::playerMoveDirection = Vec2(0);
    // Invincible for 2 seconds: a deadly hit at 1.9 does nothing, and one at 2.1 fails the level a
    // second time.
    player->Revive(2);
    RunSeconds(1.9);
    player->TakeDamage(1e6f);
    EXPECT_EQ(player->currentHP, player->playerLevelData->hp);
    EXPECT_EQ(player->playerSkeletonAnim->Current()->Name(), "idle");
    RunSeconds(0.2);
    EXPECT_EQ(player->playerSkeletonAnim->color, kWhite);
    player->TakeDamage(1e6f);
    EXPECT_EQ(failures.count, 2);
}

TEST_F(PlayerTest, DoesNotWalkOffWithTheStickOfTheLastBattle) {
    // Set before the new character exists, as if left over from an earlier battle.
    GamePanel::playerMoveDirection = {1, 0};
    NewCharacter(GunName::MAC10);
    RunSeconds(0.5);
    EXPECT_EQ(PlayerPosition(), Vec2(0));
}

} // namespace
} // namespace holdout

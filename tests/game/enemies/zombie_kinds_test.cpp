/*
 * Checks the traits that set the zombie kinds apart, such as shields, lasers, healing, summoning
 * and throwing, along with rules shared by a whole list of kinds. A zombie is sent on its way or
 * straight to the barricade, hurt or frozen at a chosen moment, and judged by its health, its
 * looks or the hero's loss. Where a test loops over kinds on one battlefield, each pass clears its
 * zombie away before the next.
 */
#include "battlefield.h"
#include "engine/physics/physics.h"
#include "game/level/enemies/effects.h"
#include "game/level/enemies/freeze.h"
#include "game/level/enemies/zombie_guard.h"

namespace {

class ZombieKinds : public Battlefield {};

TEST_F(ZombieKinds, EachHasOneHitColliderAndCanFreezeAttackRewindAndDieBothWays) {
  for (const char* kind : {"normal_a", "normal_b", "normal_c", "child", "dog", "bat", "bomber", "chef", "pumkin", "fat",
                           "god_hammer", "frankenstein", "dracula", "guard", "healer"}) {
    for (const DamagedByType type : {DamagedByType::Normal, DamagedByType::Flame}) {
      SCOPED_TRACE(kind);
      deaths = 0;
      const auto zombie = Send(kind, {{0, -1}, {0, -2}});
      zombie->Freeze(0.5f);
      Wait(type == DamagedByType::Normal ? 1 : 3.5f);
      // The reference is empty if the zombie ended itself during the wait, as the bomber does at
      // the barricade. Its death must then already have been counted, once.
      if (zombie) {
        EXPECT_EQ(Physics::OverlapCircle({0, -1}, 3, LayerMask::Named({"Zombie"})).size(), 1u);
        zombie->Stop();
        zombie->Reverse(1);
        Step(2);
        // Two hits are needed because the guard's shield swallows the first. For a kind that dies
        // at once, the second must not count another death.
        for (int hit = 0; hit < 2; ++hit) zombie->TakeDamage(1e5f, {.damageByType = type});
      }
      Step();
      EXPECT_EQ(deaths, 1);
    }
  }
}

TEST_F(ZombieKinds, TheBomberHurtsOnceAndCountsAsAKill) {
  const auto bomber = SendToBarricade("bomber");
  Wait(2);
  EXPECT_FALSE(bomber);
  EXPECT_EQ(HealthLost(), 20);
  EXPECT_EQ(deaths, 1);
}

TEST_F(ZombieKinds, ArmourHalvesBulletsAndItsLasersNeedASecondAndDieInIce) {
  const auto zombie = SendToBarricade("frankenstein");
  zombie->TakeDamage(100, {});
  zombie->TakeDamage(100, {.damageByType = DamagedByType::Explosion});
  EXPECT_EQ(zombie->maxHealth - zombie->health, 200);
  Wait(0.9f);
  // An ordinary zombie strikes on arrival, but here the first damage lands between 0.9 and 1.2 s.
  EXPECT_EQ(HealthLost(), 0);
  Wait(0.3f);
  EXPECT_EQ(HealthLost(), zombie->damage);
  const auto laser = zombie->Object().Find("LaserLeft");
  EXPECT_TRUE(laser->IsActive());
  zombie->Freeze(3);
  EXPECT_FALSE(laser->IsActive());
}

TEST_F(ZombieKinds, TheCountWakesOnceWithFreshHealth) {
  const auto count = SendToBarricade("dracula");
  EXPECT_EQ(count->health, 45000);
  count->TakeDamage(100, {});
  count->Freeze(2);
  Wait(2.5f);
  // 44900 is the full 45000 less the one hit, so being frozen and thawed did not wake him again,
  // which would have restored his health.
  EXPECT_EQ(count->health, 44900);
  count->TakeDamage(50000, {.damageByType = DamagedByType::Flame});
  EXPECT_EQ(FindFirst<EffectExpZombieDie>()->GetComponent<Animator>()->State(), "death_awake");
}

TEST_F(ZombieKinds, TheGuardLosesHisShieldReelsAndRunsAndHasANewOneInHisNextLife) {
  const auto guard = Send("guard");
  guard->TakeDamage(5000, {});
  // The shield takes the whole hit, and what exceeds its strength is not passed on to his health.
  EXPECT_EQ(guard->health, guard->maxHealth);
  guard->DoKnockBack({1, 0}, 0.2f);
  Wait(0.95f);
  // The push is sideways, so an unchanged y shows that he has not walked a step while reeling.
  EXPECT_FLOAT_EQ(guard->Position().y, 3);
  Wait(1);
  EXPECT_LT(guard->Position().y, 2);

  guard->TakeDamage(5000, {});
  // The guards' pool starts empty and takes this one back when he dies. Unless the same object
  // returns, the checks below would say nothing about a second life.
  ASSERT_EQ(Send("guard"), guard);
  guard->TakeDamage(100, {});
  Wait(1);
  EXPECT_EQ(guard->health, guard->maxHealth);
  EXPECT_EQ(guard->animator->State(), "walk");
}

TEST_F(ZombieKinds, AGuardBothStunnedAndFrozenComesBackWithOneAttackLoop) {
  const auto guard = SendToBarricade("guard");
  guard->Freeze(2);
  Wait(1.5f);
  guard->TakeDamage(5000, {});
  Wait(0.9f);
  // The ice ends after 2 s, in the middle of the stun that began at 1.5 s. At 2.4 s there is still
  // only the strike made on arrival.
  EXPECT_EQ(HealthLost(), guard->damage);
  Wait(2.5f);
  // Three more strikes in 2.5 s fit one attack loop. If the thaw and the end of the stun had each
  // started a loop, there would be about twice as many.
  EXPECT_EQ(HealthLost(), 4 * guard->damage);
}

TEST_F(ZombieKinds, TheHealerStopsShortAndMendsOnlyThoseInHisCircleHimselfAndHealersIncluded) {
  const auto healer = Send("healer", {{0, 0}, {0, -2}});
  const auto near = Send("fat", {{1, 0}}), far = Send("fat", {{9, 0}});
  for (const auto& patient : {near, far}) {
    patient->Stop();
    patient->TakeDamage(1000, {});
  }
  // Frozen, he mends nobody himself.
  const auto colleague = Send("healer", {{-1, 0}});
  colleague->Stop();
  colleague->Freeze(20);
  colleague->TakeDamage(500, {});
  healer->TakeDamage(100, {});
  // A wait of 5 s, then one whole cycle of 5 s that gives each of them 50, and a little to spare.
  Wait(10.5f);
  // The losses are the damage dealt less 50 for those in the circle: 1000 becomes 950, 100 becomes
  // 50 and 500 becomes 450. The one at x = 9 is out of reach and keeps its loss of 1000.
  const struct {
    const char* who;
    Ref<BaseEnemy> zombie;
    float lost;
  } cases[] = {{"near", near, 950}, {"far", far, 1000}, {"himself", healer, 50}, {"colleague", colleague, 450}};
  for (const auto& [who, zombie, lost] : cases) EXPECT_NEAR(zombie->tempMaxHealth - zombie->health, lost, 0.5) << who;
  // He stops where the square of his distance to the hero falls below 10.
  EXPECT_NEAR(healer->Position().y, -4 + std::sqrt(10), 0.03);
  // He halts near y = -0.84, well short of the barricade, so he gets no chance to strike.
  EXPECT_EQ(HealthLost(), 0);
}

TEST_F(ZombieKinds, EveryKindFlashesRedForHalfASecondWhenHit) {
  for (const char* kind : {"normal_a", "child", "dog", "bat", "bomber", "chef", "pumkin", "fat", "god_hammer",
                           "frankenstein", "dracula", "guard", "healer"}) {
    SCOPED_TRACE(kind);
    const auto zombie = Send(kind, {{0, 3}});
    zombie->Stop();
    // A shield takes its hits without a flash.
    if (zombie->Object().GetComponent<ZombieGuard>()) zombie->TakeDamage(1e5f, {});
    zombie->TakeDamage(1, {});
    EXPECT_EQ(zombie->spriteRenderer->color, Color::Red());
    Wait(0.45f);
    EXPECT_EQ(zombie->spriteRenderer->color, Color::Red());
    Wait(0.1f);
    EXPECT_EQ(zombie->spriteRenderer->color, Color::White());
    zombie->TakeDamage(1e6f, {});
    zombie->TakeDamage(1e6f, {});
    Step();
  }
}

TEST_F(ZombieKinds, TheSummonerSummonsOnlyWhenFrozenAsABatchFallsDue) {
  const auto fat = Send("fat");
  // Frozen between two due times, he summons nobody.
  Wait(1);
  fat->Freeze(3);
  Wait(3.5f);
  EXPECT_TRUE(spawned.empty());
  // Frozen when the second batch falls due, 10 s after he came, he lets out five, half a second apart.
  Wait(5);
  // 1 + 3.5 + 5 = 9.5 s have passed, so this 1 s of ice spans the due time at 10 s.
  fat->Freeze(1);
  Wait(1.2f);
  // At 10.7 s those due at 10 and 10.5 s are out. By 12.2 s those due at 11, 11.5 and 12 s have
  // followed, so a batch once begun goes on after the ice has gone at 10.5 s.
  EXPECT_EQ(spawned.size(), 2u);
  Wait(1.5f);
  EXPECT_EQ(spawned.size(), 5u);
}

TEST_F(ZombieKinds, ThrowersHurtFromAfar) {
  for (const char* kind : {"chef", "pumkin"}) {
    const float before = HealthLost();
    const auto thrower = Send(kind, {{0, 2.3f}, {0, -2}});
    Wait(3.5f);
    // He is still far above the barricade, so the damage counted next can only have come from a
    // throw.
    EXPECT_GT(thrower->Position().y, 1) << kind;
    EXPECT_EQ(HealthLost() - before, thrower->damage) << kind;
    thrower->Remove();
  }
}

}  // namespace

/*
 * Sends zombies down short paths towards the hero and checks walking, striking, knock-back,
 * freezing and death by time and position. Battlefield supplies the hero, the defence line and a
 * death count fed by events, so a test can judge a zombie by its effects. Several expectations
 * rest on normal_a walking 0.7 units a second, and compare a disturbed zombie with that steady
 * pace.
 */
#include "battlefield.h"
#include "game/level/enemies/common_helper.h"
#include "game/level/enemies/draw_order.h"
#include "game/level/enemies/effects.h"
#include "game/level/enemies/freeze.h"

namespace {

class Enemy : public Battlefield {};

TEST_F(Enemy, WalksAtItsSpeedAndStrikesOnArrivalThenEverySecond) {
  // The path is 0.7 + 0.7 = 1.4 units long, which takes 2 s at 0.7 units a second. So there is no
  // damage at 1.95 s, one strike by 2.05 s, and two more in the 2 s after that.
  const auto zombie = Send("normal_a", {{0.7f, -1.7f}, {0, -1.7f}, {0, -2.4f}});
  Wait(1.95f);
  EXPECT_EQ(HealthLost(), 0);
  Wait(0.1f);
  EXPECT_EQ(HealthLost(), zombie->damage);
  Wait(2);
  EXPECT_EQ(HealthLost(), 3 * zombie->damage);
}

TEST_F(Enemy, DiesOnceAndIgnoresEverythingAfterwards) {
  const auto zombie = Send("normal_a");
  zombie->Freeze(3);
  zombie->TakeDamage(1000, {});
  // The heal is far larger than the damage, so if it worked on the dead it would lift the health
  // above 0 and let the next hit count a second death.
  zombie->TakeHeal(5000);
  zombie->Freeze(3);
  zombie->TakeDamage(1000, {});
  EXPECT_EQ(deaths, 1);
  EXPECT_LT(zombie->health, 0);
  // The ice from before the death must go with the zombie, and the freeze after it must not make a
  // new block.
  EXPECT_FALSE(FindFirst<FreezeIce>());
  EXPECT_EQ(FindAll<EffectExpZombieDie>().size(), 1u);
  Wait(2.6f);
  EXPECT_FALSE(FindFirst<EffectExpZombieDie>());
}

TEST_F(Enemy, TheLastHitChoosesTheDeath) {
  using enum DamagedByType;
  // The first hit of 1 only wounds, so its type must leave no trace in the clip that the killing
  // hit selects.
  for (const auto& [first, last, clip] : {std::tuple{Flame, Normal, "death"}, {Normal, Explosion, "death_burnt"}}) {
    const auto zombie = Send("dog");
    zombie->TakeDamage(1, {.damageByType = first});
    zombie->TakeDamage(1000, {.damageByType = last});
    EXPECT_EQ(FindAll<EffectExpZombieDie>().back()->GetComponent<Animator>()->State(), clip);
  }
}

TEST_F(Enemy, TintAndHealthBarClearEvenWhenItsRoutinesAreStopped) {
  const auto zombie = Send("chef");
  zombie->TakeDamage(1, {});
  // This hit of 1 brings up no bar at normal health, while the same hit after MultilpleHealth(10)
  // does.
  EXPECT_FALSE(FindFirst<SpriteHealthBar>());
  zombie->MultilpleHealth(10);
  zombie->TakeDamage(1, {});
  EXPECT_TRUE(FindFirst<SpriteHealthBar>());
  EXPECT_NE(zombie->spriteRenderer->color, Color::White());
  // A clean-up that ran as one of the zombie's routines would end here and leave it red with its
  // bar showing.
  zombie->StopAllRoutines();
  Wait(0.6f);
  EXPECT_FALSE(FindFirst<SpriteHealthBar>());
  EXPECT_EQ(zombie->spriteRenderer->color, Color::White());
}

TEST_F(Enemy, WalksOnAtFullSpeedAfterASlowingHitAndAKnockBack) {
  const auto zombie = Send("normal_a");
  Wait(1);
  const float before = zombie->Position().y;
  zombie->TakeDamage(1, {});
  zombie->DoKnockBack({0, 5}, 1);
  Wait(0.5f);
  // The zombie ends 1 unit up, not 5: the second argument sets the distance, and the length of the
  // vector does not add to it.
  EXPECT_NEAR(zombie->Position().y, before + 1, 0.02);
  Wait(1);
  // A full second of walking takes off the whole 0.7, so neither the slowing from the hit nor the
  // push is still at work.
  EXPECT_NEAR(zombie->Position().y, before + 1 - 0.7f, 0.03);
  EXPECT_EQ(HealthLost(), 0);
}

TEST_F(Enemy, AWallEndsAKnockBack) {
  // The wall spans y = 4 to 5, and an unhindered push of 2 from y = 3 would carry the zombie into
  // it.
  Spawn("{layer: Wall, position: [0, 4.5], BoxCollider: {size: [10, 1]}}");
  const auto zombie = Send("normal_a");
  zombie->DoKnockBack({0, 1}, 2);
  Wait(0.3f);
  EXPECT_LT(zombie->Position().y, 3.8f);
}

TEST_F(Enemy, FrozenInMidPushItStaysInItsIce) {
  const auto zombie = Send("normal_a");
  zombie->DoKnockBack({0, 1}, 1);
  Step(3);
  zombie->Freeze(2);
  Wait(1.9f);
  EXPECT_EQ(zombie->Position(), FindFirst<FreezeIce>()->Position());
  const float frozenAt = zombie->Position().y;
  Wait(1.1f);
  // The ice lasts 2 s and 1.9 s have passed, so this wait leaves 1 s of walking, which is 0.7
  // units. The rest of the interrupted push must not be made up after the thaw.
  EXPECT_NEAR(zombie->Position().y, frozenAt - 0.7f, 0.03);
}

TEST_F(Enemy, StoppedWhileFrozenItDoesNotAttackOnThawing) {
  const auto zombie = SendToBarricade("normal_a");
  zombie->Freeze(2);
  zombie->Stop();
  Wait(4);
  // The one strike counted here is the one made on arrival, before the freeze.
  EXPECT_EQ(HealthLost(), zombie->damage);
}

TEST_F(Enemy, StoppedInItsFirstFrameItWalksOnButNeverAttacks) {
  const auto zombie = Send("normal_a");
  zombie->Stop();
  Wait(9);
  EXPECT_LT(zombie->Position().y, -2);
  // The trailing space is part of the state's id, and the comparison fails without it.
  EXPECT_EQ(zombie->StateId(), "inactiveState ");
  EXPECT_EQ(HealthLost(), 0);
}

// The game never scales the ice: a bigger or smaller block is a template of that size.
TEST_F(Enemy, EachKindFreezesInIceOfItsOwnSize) {
  const std::pair<const char*, float> kBlocks[] = {{"normal_a", 1}, {"guard", 1},  {"child", 0.6f},
                                                   {"dog", 0.85f},  {"fat", 1.2f}, {"frankenstein", 1.2f}};
  for (const auto& [kind, size] : kBlocks) {
    Send(kind)->Freeze(1);
    const auto ice = FindFirst<FreezeIce>();
    ASSERT_TRUE(ice) << kind;
    EXPECT_EQ(ice->Object().LocalScale().x, 1) << kind;
    EXPECT_FLOAT_EQ(ice->spriteRenderer->Object().WorldScale().x, size) << kind;
    // Outlasts the 1 s of ice, so that FindFirst meets the next kind's block and not this one.
    Wait(1.5f);
  }
}

// A pellet or a sniper's round pushes with 0.1, the least push that moves a zombie, and the heavy kinds give way to it
// as the rest do.
TEST_F(Enemy, EveryKindGivesWayToTheLeastPush) {
  for (const char* kind : {"normal_a", "fat", "frankenstein", "god_hammer"}) {
    // The second zombie walks the same way unpushed, 4 units to the side, so the difference in
    // height shows the push apart from the walk.
    const auto pushed = Send(kind, {{-2, 3}, {-2, -2}}), walking = Send(kind, {{2, 3}, {2, -2}});
    Wait(0.5f);
    pushed->DoKnockBack({0, 1}, 0.1f);
    Wait(0.5f);
    EXPECT_GT(pushed->Position().y - walking->Position().y, 0.08f) << kind;
    pushed->Remove();
    walking->Remove();
  }
}

TEST_F(Enemy, NeverShattersIceThatHasPassedToAnother) {
  const auto first = Send("normal_a"), second = Send("normal_a");
  first->Freeze(5);
  // The pool starts with a single block of ice. Recycling it while the first zombie still counts
  // as frozen lets the second one's freeze take the same block, which removing the first must then
  // leave alone.
  SpawnerManager::Instance()->RecycleAll();
  second->Freeze(5);
  first->Remove();
  EXPECT_TRUE(FindFirst<FreezeIce>());
  EXPECT_EQ(deaths, 0);
}

TEST_F(Enemy, RewindsAlongItsOwnPathEvenAfterAKnockBack) {
  const auto zombie = Send("dog", {{-2, 3}, {-2, 2}, {2, 2}, {2, -2}});
  Wait(4);
  zombie->DoKnockBack({0, 1}, 0.2f);
  Wait(0.6f);
  zombie->Stop();
  zombie->Reverse(1);
  Wait(0.5f);
  // Halfway through the one-second rewind the dog is on the middle stretch, where y is exactly 2.
  // It has thus shed the offset of the push and follows the corners instead of cutting straight
  // back to the start.
  EXPECT_FLOAT_EQ(zombie->Position().y, 2);
  Wait(0.55f);
  EXPECT_EQ(zombie->Position(), Vec2(-2, 3));
}

TEST_F(Enemy, ABlastReachesZombiesBehindAThingThatIsNone) {
  Spawn("{layer: Zombie, position: [0, 3], BoxCollider: }");
  const auto zombie = Send("dracula");
  // These hits are taken once and reused by each helper below, so they still name the zombie after
  // it has been pushed away. The bare collider among them has no enemy to act on and must not stop
  // the helpers.
  const auto hits = Physics::OverlapCircle({0, 3}, 1, LayerMask::All());
  CommonHelper::DoKnockBackRaycastHits(hits, 1, Vec2(0, -4));
  Wait(0.5f);
  EXPECT_GT(zombie->Position().y, 3.5f);
  CommonHelper::SlowDownEnemys(hits, 0);
  const float slowedAt = zombie->Position().y;
  Wait(0.3f);
  EXPECT_FLOAT_EQ(zombie->Position().y, slowedAt);
  CommonHelper::DoDamageRaycastHits(hits, 10, {});
  CommonHelper::FreezeEnemys(hits, 2);
  EXPECT_EQ(zombie->health, zombie->maxHealth - 10);
  EXPECT_TRUE(zombie->IsFreezing());
}

TEST_F(Enemy, LowerOnesAreDrawnInFrontUnlessAZonePinsThem) {
  Spawn(R"({position: [5, 0], BoxCollider: {size: [2, 10]},
            MapSortingLayerStaticForEnemy: {enemyType: Zombie_Dog, checkingLayermask: Zombie, sortingOrder: 7}})");
  const auto high = Send("normal_a", {{5, 3}, {5, -2}}), low = Send("normal_a", {{5, 2}, {5, -2}});
  const auto dog = Send("dog", {{5, 3}, {5, -2}});
  Wait(0.7f);
  // Both walk at the same speed, so they stay 1 unit apart, which makes a difference of about 108
  // in drawing order. All three zombies are inside the zone, but it pins only the kind it names,
  // the dog.
  EXPECT_NEAR(low->spriteRenderer->sortingOrder - high->spriteRenderer->sortingOrder, 108, 1);
  EXPECT_EQ(dog->spriteRenderer->sortingOrder, 7);
}

}  // namespace

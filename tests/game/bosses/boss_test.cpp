/*
 * Fights the bosses in their levels and checks their attacks, stuns, freezes, rewards and deaths.
 * A test meets a boss by stage, often with one skill only, then steps the game until a state, a
 * hit or a projectile comes and compares health, positions and times. Numbers written into a case
 * are the expected balance of the game, so a change to a boss's template can call for a change
 * here. Arrivals serves the tests that count what is launched and when.
 */
#include "engine/animation/skeleton.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/bosses/blood_devil.h"
#include "game/bosses/boss_fight.h"
#include "game/bosses/dr_alien.h"
#include "game/bosses/kraken.h"
#include "game/bosses/kraken_ink.h"
#include "game/bosses/missiles.h"
#include "game/bosses/vorgo.h"
#include "game/bosses/zoza_military.h"
#include "game/core/money_system.h"
#include "game/level/enemies/freeze.h"
#include "game/level/enemies/projectiles.h"
#include "game/ui/level_end/victory_menu.h"

namespace {

// Pairs every member of a skill enum with its stage, by the name that MeetUsing writes into the
// phase table.
template <class Skill>
void AddSkills(std::vector<std::pair<int, std::string>>& skills, int stage) {
  for (const Skill skill : EnumMembers<Skill>()) skills.emplace_back(stage, EnumName(skill));
}

// Each of `found` that was not there in the frame before, with the moment it came. A pooled object that comes back
// counts again.
template <class T>
class Arrivals {
 public:
  explicit Arrivals(std::function<std::vector<Ref<T>>()> found) : found(std::move(found)) {}

  // To be called in each frame, since it compares with the call before: what comes and goes
  // between two calls is missed. The first call takes everything already there as arrived.
  void Look() {
    std::vector<Ref<T>> now = found();
    for (const auto& one : now) {
      if (std::ranges::find(before, one) == before.end()) arrivals.push_back({one, Time::Now()});
    }
    before = std::move(now);
  }

  struct Arrival {
    Ref<T> one;
    double time;
  };
  std::vector<Arrival> arrivals;

 private:
  std::function<std::vector<Ref<T>>()> found;
  std::vector<Ref<T>> before;
};

}  // namespace

TEST_F(BossFight, EverySkillHurtsTheHeroAndEnds) {
  std::vector<std::pair<int, std::string>> skills;
  AddSkills<BossZozaMilitarySkill>(skills, 2);
  AddSkills<BossKrakenAttackType>(skills, 3);
  AddSkills<BossIronManSkill>(skills, 4);
  AddSkills<BossVorgoSkill>(skills, 5);
  for (const auto& [stage, skill] : skills) {
    SCOPED_TRACE(skill);
    MeetUsing(stage, skill);
    UntilState("stateMoving");
    // Time for what was thrown late in the attack to reach the hero.
    Wait(3);
    // Ink does no damage that is looked for here. It shows as two images on the screen.
    if (skill == "ATTACK_THROW_INK") {
      EXPECT_EQ(FindFirst<BossKrakenInkSpawner>()->Object().GetComponentsInChildren<Image>().size(), 2);
    } else {
      EXPECT_GT(HealthLost(), 0);
    }
  }
}

TEST_F(BossFight, TheSlasherHurtsWithBothAttacksAndQuorbleWithHisMissiles) {
  Meet(1);
  // A tick of the laser, and a slash.
  for (const auto& [attack, blow] : {std::pair{"stateAttackLaser", 0.5f}, {"stateAttackNormal", 5.f}}) {
    SCOPED_TRACE(attack);
    UntilState(attack);
    const float before = HealthLost();
    // Also stops when the attack ends without a hit, so that a miss fails the comparison below
    // instead of waiting on.
    Until([&] { return HealthLost() > before || boss->StateId() != attack; });
    EXPECT_FLOAT_EQ(HealthLost() - before, blow);
  }

  // With his only ally gone at once, he has nothing left but missiles.
  Meet(6, "BossDrAlien: {totalAllys: 1}");
  Until([] { return bool(FindFirst<BossAllyBloodDevil>()); });
  const auto ally = FindFirst<BossAllyBloodDevil>();
  // An ally takes no damage until it is active, so it is made so by hand to be killed at once.
  ally->IsActived = true;
  ally->TakeDamage(ally->maxHealth, {});
  Until([] { return bool(FindFirst<BossDrAlienMissile>()); });
  // Nothing has hurt the hero before the first missile is out, so the loss awaited next is the
  // missiles' doing.
  EXPECT_EQ(HealthLost(), 0);
  UntilHurt();
}

TEST_F(BossFight, TheHerosGunBringsDownEveryKindOfProjectile) {
  const std::pair<int, const char*> skills[] = {{2, "NORMAL"},
                                                {2, "THROW_TWICE_BULLET"},
                                                {3, "ATTACK_THROW_NORMAL"},
                                                {3, "ATTACK_POWER_JUMP"},
                                                {4, "MISSILE_SHOOTING_LEVEL_1"},
                                                {4, "ATTACK_SHOOT_RAIN_MISSILE"},
                                                {5, "NORMAL_THROW_LEVEL_1"},
                                                {5, "SHOOTING_LEVEL_1"},
                                                {6, "missiles"}};
  for (const auto& [stage, skill] : skills) {
    SCOPED_TRACE(skill);
    stage == 6 ? Meet(stage) : MeetUsing(stage, skill);
    // The finger goes down once and stays. The moves queued below carry the same touch from target
    // to target.
    Input::Queue({Touch::Phase::Down, 0, Camera::Main()->WorldToScreen(boss->Position())});
    Ref<DamageableEntity> aimedAt;
    // The target is looked up again in each frame until one has been shot to zero, so a projectile
    // that lands first is just replaced by another. The test then waits for the dead one to stop
    // running.
    Until([&] {
      if (aimedAt && aimedAt->Health() <= 0) return !aimedAt->IsRunning();
      if ((aimedAt = FindFirst<DamageableEntity>())) {
        // One hit is enough, however the bosses are balanced.
        aimedAt->maxHealth = 1;
        Input::Queue({Touch::Phase::Move, 0, Camera::Main()->WorldToScreen(aimedAt->Position())});
      }
      return false;
    });
  }
}

TEST_F(BossFight, OnlyDamageInsideTheWindowStunsAndTheStarsGoWithTheStun) {
  const struct {
    int stage;
    const char* skill;
    float stunningDamage;
  } cases[] = {
      {2, "RUSH", 10000}, {3, "ATTACK_BOXING", 10000}, {4, "ATTACK_LASER", 20000}, {5, "SHORT_RANGE_ATTACK", 20000}};
  for (const auto& [stage, skill, stunningDamage] : cases) {
    SCOPED_TRACE(skill);
    MeetUsing(stage, skill);
    const auto stars = boss->Object().Find("Stun");
    // Enough to stun, but dealt before the attack has hurt anyone, when the window is not open.
    // Were it counted, the next hit would stun at once.
    boss->TakeDamage(stunningDamage, {});
    UntilHurt();
    // One short of the limit. The single point that follows makes it full, which shows that damage
    // adds up within the window.
    boss->TakeDamage(stunningDamage - 1, {});
    EXPECT_EQ(boss->StateId(), "stateAttack");

    boss->TakeDamage(1, {});
    EXPECT_EQ(boss->StateId(), "stateStun");
    EXPECT_TRUE(stars->IsActive());
    // A stun also cuts off the laser, and the two seconds below show that nothing else of the
    // attack goes on hurting.
    EXPECT_FALSE(FindFirst<BossIronManLaserEffect>());
    const float lost = HealthLost();
    Wait(2);
    EXPECT_EQ(HealthLost(), lost);

    // A freeze during the stun takes the stars away and leaves no tint on the sprite.
    boss->Freeze(1);
    EXPECT_FALSE(stars->IsActive());
    EXPECT_EQ(boss->spriteRenderer->color, Color::White());
    UntilState("stateAttack");
  }
}

TEST_F(BossFight, WhatEachAttackLaunchesComesInItsNumbersAndFliesWithItsOwn) {
  const struct {
    int stage;
    const char* skill;
    // How many in the first frame that has any, how many in all, and the seconds from the first to the last; -1 where
    // they cannot be told, as of money that lands in the frame that the next is thrown, and goes round the pool unseen.
    int together, total;
    float seconds;
    float health, speed, damage;
  } cases[] = {{3, "ATTACK_POWER_JUMP", 5, -1, -1, 5000, 0, 5},
               {4, "MISSILE_SHOOTING_LEVEL_1", 1, 2, 0.2f, 3000, 5, 5},
               {4, "ATTACK_SHOOT_RAIN_MISSILE", 1, 15, 3.5f, 5000, 5, 10},
               {5, "NORMAL_THROW_LEVEL_1", 1, -1, 4.8f, 5000, 5, 5},
               {5, "SHOOTING_LEVEL_1", 1, 8, 4.2f, 5000, 5, 5},
               {6, "", 1, 2, 0.5f, 3000, 5, 5}};
  for (const auto& [stage, skill, together, total, seconds, health, speed, damage] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", stage, skill));
    stage == 6 ? Meet(stage) : MeetUsing(stage, skill);
    Arrivals<DamageableEntity> launched([] { return FindAll<DamageableEntity>(); });
    // Quorble summons first, and then fires two at a time.
    Until([&] {
      launched.Look();
      // The other bosses have launched everything by the time they move again. Quorble has no
      // single skill to wait for, so his first two missiles end the look.
      return stage == 6 ? launched.arrivals.size() == 2 : boss->StateId() == "stateMoving";
    });
    const auto& all = launched.arrivals;
    ASSERT_FALSE(all.empty());
    if (together >= 0) EXPECT_EQ(std::ranges::count(all, all[0].time, &decltype(launched)::Arrival::time), together);
    if (total >= 0) EXPECT_EQ(all.size(), total);
    // From first to last, so there is one gap fewer than projectiles: 15 missiles in 3.5 s are 14
    // gaps of 0.25 s on average.
    if (seconds >= 0) EXPECT_NEAR(all.back().time - all[0].time, seconds, 0.02);
    for (const auto& [one, time] : all) {
      EXPECT_EQ(one->maxHealth, health);
      EXPECT_EQ(one->speed, speed);
      EXPECT_EQ(one->damage, damage);
    }
  }
}

TEST_F(BossFight, GutterballStandsEightSecondsAtHisMarkBeforeHeRuns) {
  MeetUsing(2, "RUSH");
  const Vec2 mark = boss.As<Boss02ZozaMilitary>()->rushPreparePosition;
  // The clock below starts in the first frame within a thousandth of a unit of the mark and stops
  // in the first one outside it.
  const auto atMark = [&] { return glm::distance(boss->Position(), mark) < 1e-3f; };
  Until(atMark);
  const double arrived = Time::Now();
  Until([&] { return !atMark(); });
  // And a second of his start.
  EXPECT_NEAR(Time::Now() - arrived, 9, 0.05);
}

TEST_F(BossFight, GutterballsChargeHurtsTheHeroByTen) {
  MeetUsing(2, "RUSH");
  UntilHurt();
  EXPECT_FLOAT_EQ(HealthLost(), 10);
}

// A bullet ends on the face of the wall behind the field, so what flies above it or off the screen is out of reach.
TEST_F(BossFight, LayoversRubbleHangsInReachOfTheGunsForASecondBeforeItLands) {
  MeetUsing(3, "ATTACK_POWER_JUMP");
  float wallFace = INFINITY;
  for (const auto& wall : FindAll<BoxCollider>()) {
    const Rect box = wall->Bounds();
    // The lowest bottom edge of the walls above the middle is the first face that a bullet going
    // up would meet.
    if (wall->Object().GetLayer() == Layer::Named("Wall") && box.min.y > 0) wallFace = std::min(wallFace, box.min.y);
  }
  // If the wall were not in view, the test against its face below would exclude nothing.
  ASSERT_LT(wallFace, Camera::Main()->ViewSize().y / 2);
  const Rect view = Rect::Around(Camera::Main()->Position(), Camera::Main()->ViewSize());

  // Seconds in reach, for each piece in turn.
  std::vector<double> inReach;
  // From the id of each piece in the air to its place in `inReach`. It is rebuilt every frame, so
  // a pooled object that lands and is thrown again counts as a new piece with its own time.
  std::map<int, std::size_t> flying;
  Until([&] {
    std::map<int, std::size_t> now;
    for (const auto& rubble : FindAll<ProjectileFreeFallToPlayer>()) {
      const auto before = flying.find(rubble->Object().Id());
      const std::size_t piece = before != flying.end() ? before->second : (inReach.push_back(0), inReach.size() - 1);
      now[rubble->Object().Id()] = piece;
      const Vec2 at = rubble->Position();
      if (at.y < wallFace && view.Contains(at)) inReach[piece] += Time::kStep;
    }
    flying = std::move(now);
    // The boss moves on while rubble may still be falling, so both have to be over before the
    // times are complete.
    return boss->StateId() == "stateMoving" && flying.empty();
  });
  ASSERT_GE(inReach.size(), 5);
  for (std::size_t piece = 0; piece < inReach.size(); ++piece) EXPECT_GE(inReach[piece], 1) << piece;
}

TEST_F(BossFight, AThrowFromAHandThatIsNotThereLeavesTheNearestOne) {
  // An index below the first hand takes the first, and one past the last takes the last: -1 gives
  // Gutterball's left hand and 2 his right. Layover has one arm for any index.
  const struct {
    int stage;
    const char* event;
    int index;
    const char* hand;
  } cases[] = {{2, "ThrowingBullet", 2, "RightHand"},
               {2, "ThrowingBullet", -1, "LeftHand"},
               {3, "ThrowingRock", 5, "ThrowingArm"},
               {5, "ThrowingMoney", 9, "RightHand"},
               {5, "ShootingBullet", -4, "LeftHand"}};
  for (const auto& [stage, event, index, hand] : cases) {
    SCOPED_TRACE(fmt::format("{}({})", event, index));
    Meet(stage);
    const auto before = FindAll<DamageableEntity>();
    EXPECT_TRUE(boss->Object().Call(event, {.value = index}));
    auto thrown = FindAll<DamageableEntity>();
    // Leaves only what the call itself launched.
    std::erase_if(thrown, [&](const auto& old) { return std::ranges::find(before, old) != before.end(); });
    ASSERT_EQ(thrown.size(), 1);
    // No frame has been stepped since the call, so the projectile has not yet moved from the hand.
    EXPECT_EQ(thrown[0]->Position(), boss->Object().Find(hand)->Position());
  }
}

TEST_F(BossFight, BackhandersBulletTurnsItsBackToTheHeroAndFliesNoseFirst) {
  Meet(5);
  ASSERT_TRUE(boss->Object().Call("ShootingBullet", {.value = 0}));
  const auto bullet = FindFirst<ProjectileStraightDamageToPlayer>();
  ASSERT_TRUE(bullet);
  const Vec2 toHero = Normalized(hero->Position() - bullet->Position());
  // A dot product of unit vectors below -0.99 means that they are opposite to within about 8
  // degrees.
  EXPECT_LT(glm::dot(bullet->Object().Up(), toHero), -0.99f);
  // The figure has a direction of its own, apart from that of the object that carries it. The
  // flight over the next 0.3 s is held against the figure's.
  const Vec2 nose = bullet->Object().Find("Figure")->Up();
  const Vec2 from = bullet->Position();
  Wait(0.3f);
  EXPECT_GT(glm::dot(Normalized(bullet->Position() - from), nose), 0.99f);
}

TEST_F(BossFight, ABrokenRushLeavesNoSpeedBehind) {
  MeetUsing(2, "RUSH");
  // Far enough down the field to be in the middle of the rush.
  Until([this] { return boss->Position().y < -1; });
  // Half of his health in one hit breaks off the rush.
  boss->TakeDamage(boss->maxHealth / 2, {});
  UntilState("stateActiveNormal");
  // The slow-down of a hit ends at whatever factor was set last.
  boss->TakeDamage(1, {});
  Wait(0.4f);
  const Vec2 before = boss->Position();
  Wait(0.2f);
  // A speed of 100 is one unit a second. Had the rush's speed stayed, he would go further in these
  // 0.2 s than his own speed allows.
  EXPECT_NEAR(glm::distance(before, boss->Position()), 0.2f * boss->speed / 100, 0.2f);
}

TEST_F(BossFight, EachBossFreezesInIceOfItsOwnSize) {
  const std::pair<int, float> kBlocks[] = {{1, 2.1f}, {2, 2.1f}, {4, 2.3f}, {5, 2.1f}, {6, 2.3f}};
  for (const auto& [stage, size] : kBlocks) {
    Meet(stage);
    boss->Freeze(1);
    const auto ice = FindFirst<FreezeIce>();
    ASSERT_TRUE(ice) << stage;
    // The size is on the renderer's object, and the ice's own object keeps a scale of 1.
    EXPECT_EQ(ice->Object().LocalScale().x, 1) << stage;
    EXPECT_FLOAT_EQ(ice->spriteRenderer->Object().WorldScale().x, size) << stage;
  }
}

TEST_F(BossFight, AFrozenVolleyThawsAtNormalSpeed) {
  MeetUsing(4, "MISSILE_SHOOTING_LEVEL_1");
  // Falls within the attack, so that the freeze interrupts a volley under way.
  Wait(0.5f);
  boss->Freeze(2);
  const Vec2 frozenAt = boss->Position();
  // Just short of the 2 s of the freeze, so he must still be exactly where he was caught.
  Wait(1.9f);
  EXPECT_EQ(boss->Position(), frozenAt);
  UntilState("stateMoving");
  // A speed left over from the freeze or from the attack would play every later animation at the
  // wrong pace.
  EXPECT_EQ(boss->GetComponent<Skeleton>()->speed, 1);
  EXPECT_TRUE(boss->GetComponent<Skeleton>()->IsEnabled());
  EXPECT_FALSE(FindFirst<DamageableEntity>());
}

TEST_F(BossFight, AFreezeCancelsTheSlashersAttack) {
  Meet(1);
  UntilHurt();
  boss->Freeze(2);
  const float lost = HealthLost();
  // The cancelled attack still goes through its retreat before he is idle, and no blow may fall on
  // the way.
  UntilState("stateRetire");
  UntilState("stateIdle");
  EXPECT_EQ(HealthLost(), lost);
}

TEST_F(BossFight, ARainOutlivesItsBoss) {
  MeetUsing(4, "ATTACK_SHOOT_RAIN_MISSILE");
  Until([] { return FindAll<BossIronManMissileBig>().size() == 2; });
  const auto climbing = FindAll<BossIronManMissileBig>().back();
  // Read before the missile is destroyed, as it is needed after both it and the boss are gone.
  const float damage = climbing->damage;
  climbing->TakeDamage(1e6, {});
  boss->TakeDamage(1e7, {});
  Wait(4.9f);
  EXPECT_FALSE(boss);
  // Two missiles still land after one has been shot down and their boss is dead.
  EXPECT_EQ(HealthLost(), 2 * damage);
}

TEST_F(BossFight, ABomberCallSendsOneMoreThanItsSettingOneByOne) {
  const struct {
    const char* changes;
    int bombers;
    float interval;
  } cases[] = {{"", 21, 1}, {"remoteAttackTotalZombies: 2, intervalSpawnZombie: 0.5", 3, 0.5f}};
  for (const auto& [changes, bombers, interval] : cases) {
    SCOPED_TRACE(changes);
    // One call only.
    Meet(2, fmt::format(R"(
Boss02ZozaMilitary: {{defaultAttackRate: 30, {}}}
BossZozaMilitaryPhase: [{{phaseHealthPercentage: 1, skillInfos: [{{type: CALL_BOMBER, chance: 1}}]}}])",
                        changes));
    // Followed from before the call, so that a bomber sent in the very frame the attack begins is
    // seen.
    Arrivals<SceneObject> sent([] { return FindAllWithTag("Bomber"); });
    Until([&] {
      sent.Look();
      return boss->StateId() == "stateAttack";
    });
    const double called = Time::Now();
    Until([&] {
      sent.Look();
      // Two seconds past the time for the last, so that one too many would be caught.
      return Time::Now() > called + bombers * interval + 2;
    });
    ASSERT_EQ(sent.arrivals.size(), bombers);
    // With a setting of 2 and an interval of 0.5, three come, at 0, 0.5 and 1 s after the call.
    for (int i = 0; i < bombers; ++i) EXPECT_NEAR(sent.arrivals[i].time - called, i * interval, 0.05) << i;
  }
}

TEST_F(BossFight, GoldIsPaidByTheHitAndForOverkillButNotAfterDeath) {
  Meet(6, "BossDrAlien: {maxHealth: 7000, totalGoldReward: 30000}");
  float reported = 0;
  EventManager::Instance().AddListener<OnBossHealthChange>(
      [&](const OnBossHealthChange& change) { reported = change.currentHeath; });
  boss->TakeDamage(1, {});
  // Each point of damage is worth 30000 / 7000 gold, about 4.29, and the first point pays 4.
  EXPECT_EQ(level->tempCurrentGolds, 4);
  boss->TakeHeal(50);
  // The healing stops at the maximum, one point above where he was.
  EXPECT_EQ(reported, 7000);

  // Twice his full health pays twice the reward, 60000 on top of the 4, and leaves him at 7000 -
  // 14000 = -7000. The hit and the healing after it change neither number.
  boss->TakeDamage(14000, {});
  boss->TakeDamage(100, {});
  boss->TakeHeal(1e5);
  EXPECT_EQ(level->tempCurrentGolds, 60004);
  EXPECT_EQ(reported, -7000);
}

TEST_F(BossFight, KilledAtAnyMomentEachBossDiesThroughAndWinsItsLevelOnce) {
  // The last sound of each boss's death.
  constexpr const char* kLastCries[] = {"boss1/death",          "boss2/death_end_last", "boss3/death_end",
                                        "boss4/death_end_last", "boss5/death_end",      "boss6/death_end"};
  // A fixed seed, so that a failure comes again at the same moments.
  RandomStream moments(7);
  std::vector<std::string> sounds;
  for (int stage = 1; stage <= 6; ++stage) {
    for (const bool isFrozen : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", stage, isFrozen ? ", frozen" : ""));
      Meet(stage);
      int deaths = 0;
      // The last `boss` keeps an enemy that is no boss, for which the cast gives null, from
      // matching a boss that is already gone.
      EventManager::Instance().AddListener<OnEnemyDead>(
          [&](const OnEnemyDead& death) { deaths += death.deadEnemy.As<AbstractBoss>() == boss && boss; });
      Audio::Started().Add([&](const Sound& sound) { sounds.push_back(sound.Name()); });
      Wait(isFrozen ? 9 + stage : moments.Range(8.f, 30.f));
      // An unfrozen boss from stage 2 on is killed with something in the air, so that his
      // projectiles are there while he dies.
      Until([&] { return isFrozen || stage == 1 || FindFirst<DamageableEntity>(); });
      if (isFrozen) boss->Freeze(20);
      const int goldBefore = MoneySystem::Instance().GetCurrentGolds();
      // The cry has to be heard after the killing blow, not left over from earlier.
      sounds.clear();
      boss->TakeDamage(1e7, {});
      // A dying boss cannot be frozen, and the ice he may have been in has to go, or his death
      // would be held up.
      boss->Freeze(20);
      EXPECT_FALSE(FindFirst<FreezeIce>());
      Until([this] { return level->HasEnded(); });
      EXPECT_EQ(level->StateId(), "win_level_state");
      Until([&] { return std::ranges::find(sounds, kLastCries[stage - 1]) != sounds.end(); });
      // Leaves time for a second death or a second payment to show.
      Wait(5);
      EXPECT_EQ(deaths, 1);
      // Paid once: what the level earned, and its stars.
      const int bonus = MoneySystem::Instance().GetCurrentGolds() - goldBefore - level->tempCurrentGolds;
      // One to three whole stars' worth. A level paid twice would leave its own gold in the
      // remainder.
      EXPECT_TRUE(bonus > 0 && bonus <= 3 * VictoryMenu::kGoldPerStar && bonus % VictoryMenu::kGoldPerStar == 0)
          << bonus;
    }
  }
}

TEST_F(BossFight, EachOfFourAlliesFightsAndWoundsTheFinalBossAsItDies) {
  // With harmless missiles, whatever hurts the hero is the ally's doing.
  Meet(6, "BossDrAlien: {missileDamage: 0}");
  std::optional<double> died;
  for (const std::string kind : {"BloodDevil", "ZozaMilitary", "IronMan", "Vorgo"}) {
    SCOPED_TRACE(kind);
    Until([] { return FindAll<BaseBoss>().size() == 2; });
    // The boss was there first, so the newest one found is the ally.
    const auto ally = FindAll<BaseBoss>().back();
    EXPECT_EQ(ally->Type().name, "BossAlly" + kind);
    ally->TakeDamage(1e7, {});
    ally->Freeze(60);
    // Until it is active an ally takes no damage, however large. The freeze of 60 s must not hold
    // it either, as it is expected to become active and fight.
    EXPECT_EQ(ally->health, ally->maxHealth);

    // The next comes with his first attack once 7 s have passed since the last one died.
    if (died) EXPECT_NEAR(Time::Now() - *died, 7 + 3, 3);
    Until([&] { return ally->IsActived; });
    // Sets the loss back to zero, so that UntilHurt waits for a blow from this ally and not an
    // earlier one.
    hero->SetPlayerHealth(kHeroHealth);
    UntilHurt();
    const float before = boss->health;
    ally->TakeDamage(ally->maxHealth, {});
    died = Time::Now();
    // Each ally's death costs the boss 15% of his full health, so four of them take 60% and he is
    // still alive at the end.
    EXPECT_NEAR(before - boss->health, 0.15f * boss->maxHealth, 1);
  }
  Wait(30);
  // No fifth ally comes in 30 s, well beyond the longest wait of 13 s between two.
  EXPECT_EQ(FindAll<BaseBoss>().size(), 1);
  EXPECT_TRUE(level->IsPlaying());
}

TEST_F(BossFight, EveryBossTurnsRedForHalfASecondFromItsLatestHit) {
  for (int stage = 1; stage <= 6; ++stage) {
    SCOPED_TRACE(stage);
    Meet(stage);
    boss->TakeDamage(1, {});
    EXPECT_EQ(boss->spriteRenderer->color, Color::Red());
    Wait(0.4f);
    boss->TakeDamage(1, {});
    Wait(0.4f);
    // 0.8 s after the first hit but 0.4 s after the second, so the second has started the half
    // second anew. At 0.55 s the colour is gone.
    EXPECT_EQ(boss->spriteRenderer->color, Color::Red());
    Wait(0.15f);
    EXPECT_EQ(boss->spriteRenderer->color, Color::White());
  }
}

TEST_F(BossFight, TheFinalBossTakesAGrowingAllyWithHim) {
  Meet(6, "BossDrAlien: {speed: 900}");
  Until([] { return bool(FindFirst<BossAllyBloodDevil>()); });
  // The ally has only just appeared and is not yet fighting when its master is killed.
  boss->TakeDamage(1e7, {});
  EXPECT_EQ(boss->StateId(), "deathState");
  Until([this] { return !boss; });
  // Once the boss is gone no ally may be left behind, and the hero goes unhurt in the 6 s after.
  EXPECT_FALSE(FindFirst<BaseBoss>());
  Wait(6);
  EXPECT_EQ(HealthLost(), 0);
}

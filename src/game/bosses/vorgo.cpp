/*
 * Runs the attacks of a boss and of the ally who shares two of them. A barrage walks to the
 * centre, plays a start clip, holds a loop for the level's duration and closes with an end clip.
 * The loop's events, not the routines, release the projectiles through the methods registered by
 * name. The boss offers the barrages as skills by level, the ally picks between them at random,
 * and the spawner gives the boss his positions and paths.
 */
#include "game/bosses/vorgo.h"

void VorgoFighter::Describe(Fields& fields) {
  BaseBoss::Describe(fields);
  fields.Required("moneyThrowingPrefab", money.prefab);
  fields.Required("throwingOrigins", throwingOrigins);
  fields.Optional("moneyThrowHealth", money.health);
  fields.Optional("moneyThrowSpeed", money.speed);
  fields.Optional("moneyThrowDamage", money.damage);
  fields.Required("shootingProjectilePrefab", bullet.prefab);
  fields.Required("shootingOrigins", shootingOrigins);
  fields.Optional("shootingProjectileHealth", bullet.health);
  fields.Optional("shootingProjectileSpeed", bullet.speed);
  fields.Optional("shootingProjectileDamage", bullet.damage);
  fields.Optional("soundThrow", soundThrow);
  fields.Optional("soundShoot", soundShoot);
  fields.Method("ThrowingMoney", &VorgoFighter::ThrowingMoney);
  fields.Method("ShootingBullet", &VorgoFighter::ShootingBullet);
}

void VorgoFighter::Validate() {
  BaseBoss::Validate();
  RefuseEmpty("throwingOrigins", throwingOrigins);
  RefuseEmpty("shootingOrigins", shootingOrigins);
}

// The path is a parameter because the boss struts along his throwingPath and the ally along his
// normalMovePath. Level and path are taken by value, so the routine keeps its own copies across
// its waits.
Routine VorgoFighter::DoAttackThrowing(BossVorgoAttackLevel level, std::vector<Vec2> path) {
  co_await WalkTo(centerAttackPosition);
  Play(BossVorgoAnimatorStates::attack_throw_start);
  co_await Seconds(1.2f);
  // The rate changes how often the loop's events come, not how long the attack lasts. Rate 2 for 5
  // seconds plays 10 seconds' worth of the clip, and rate 1.1 for 8 seconds plays 8.8.
  Play(BossVorgoAnimatorStates::attack_throw_loop, level.attackRate);
  MakeBossShootingMoveRandom(path);
  co_await Seconds(level.attackDuration);
  Play(BossVorgoAnimatorStates::attack_throw_end);
  co_await Seconds(0.5f);
}

// Apart from the walk, it takes 0.7 seconds, the level's duration and 0.5 more: 6.2 seconds for a
// duration of 5.
Routine VorgoFighter::DoAttackShooting(BossVorgoAttackLevel level) {
  co_await WalkTo(centerAttackPosition);
  Play(BossVorgoAnimatorStates::attack_shooting_start);
  co_await Seconds(0.7f);
  Play(BossVorgoAnimatorStates::attack_shooting_loop, level.attackRate);
  MakeBossShootingMoveRandom(shootingPath);
  co_await Seconds(level.attackDuration);
  Play(BossVorgoAnimatorStates::attack_shooting_end);
  bossMover->StopMoving(false);
  co_await Seconds(0.5f);
}

// The index comes from the clip's event and is held to the ends of the list, which Validate has
// refused to leave empty.
void VorgoFighter::ThrowingMoney(int indexOrigin) {
  CreateThrowProjectile(money, *ClampedAt(throwingOrigins, indexOrigin));
  PlaySound(soundThrow);
}

void VorgoFighter::ShootingBullet(int indexOrigin) {
  CreateThrowProjectile(bullet, *ClampedAt(shootingOrigins, indexOrigin));
  PlaySound(soundShoot);
}

void BossVorgo::Describe(Fields& fields) {
  VorgoFighter::Describe(fields);
  fields.Optional("throwingLevels", throwingLevels);
  fields.Optional("shootingLevels", shootingLevels);
  fields.Optional("shortRangeAttackDamage", punches.damage);
  fields.Optional("shortRangeAttackRate", punches.interval);
  fields.Optional("shortRangeAttackDuration", punches.duration);
  fields.Optional("shortRangeAttackScreenShakeAmplitude", punches.jolt.amplitude);
  fields.Optional("shortRangeAttackSpeedIncrease", shortRangeAttackSpeedIncrease);
  fields.Optional("soundPunch", punches.sound);
}

void BossVorgo::Validate() {
  VorgoFighter::Validate();
  RefuseEmpty("throwingLevels", throwingLevels);
  RefuseEmpty("shootingLevels", shootingLevels);
}

void BossVorgo::AddSkills() {
  using enum BossVorgoSkill;
  // The outer lambda fixes the level and the inner one is the skill itself, so the level's numbers
  // are looked up when the attack starts, not when it is added. With only two entries configured,
  // level 3 wraps round to the first.
  const auto throwing = [this](int level) {
    return [this, level] { return DoAttackThrowing(GetThrowingLevel(level), throwingPath); };
  };
  const auto shooting = [this](int level) {
    return [this, level] { return DoAttackShooting(GetShootingLevel(level)); };
  };
  AddSkill(NORMAL_THROW_LEVEL_1, throwing(1));
  AddSkill(NORMAL_THROW_LEVEL_2, throwing(2));
  AddSkill(NORMAL_THROW_LEVEL_3, throwing(3));
  AddSkill(SHOOTING_LEVEL_1, shooting(1));
  AddSkill(SHOOTING_LEVEL_2, shooting(2));
  AddSkill(SHOOTING_LEVEL_3, shooting(3));
  AddSkill(SHORT_RANGE_ATTACK, [this] { return DoAttackCloseRange(); });
}

Routine BossVorgo::DoAttackCloseRange() {
  co_await WalkTo(closeRangeAttackPosition, shortRangeAttackSpeedIncrease);
  // Opened after the walk, so the approach itself is not part of the window.
  OpenStunWindow();
  Play(BossVorgoAnimatorStates::attack_short_range_start);
  co_await Seconds(2);
  Play(BossVorgoAnimatorStates::attack_short_range_loop);
  co_await Beat(punches);
  // There is no end clip for this attack among the animator's states, so the start clip serves
  // again on the way out.
  Play(BossVorgoAnimatorStates::attack_short_range_start);
  co_await Seconds(1);
}

void BossVorgoSpawner::Describe(Fields& fields) {
  BossSpawner::Describe(fields);
  fields.Required("centerAtackPosition", centerAtackPosition);
  fields.Required("closeRangeAttackPosition", closeRangeAttackPosition);
  fields.Required("throwingPath", throwingPath);
  fields.Required("shootingPath", shootingPath);
}

void BossVorgoSpawner::Validate() {
  BossSpawner::Validate();
  // The path is followed without a check, which relies on Describe having marked it as required.
  RefuseEmpty("throwingPath", throwingPath->waypoints);
  RefuseEmpty("shootingPath", shootingPath->waypoints);
}

void BossVorgoSpawner::SpawnBoss() {
  BossSpawner::SpawnBoss();
  // These wait for the base call, which provides the boss. They are copies, so moving the markers
  // later does not move his targets.
  boss->centerAttackPosition = centerAtackPosition->Position();
  boss->closeRangeAttackPosition = closeRangeAttackPosition->Position();
  boss->throwingPath = throwingPath->waypoints;
  boss->shootingPath = shootingPath->waypoints;
}

void BossAllyVorgo::Describe(Fields& fields) {
  BossAlly::Describe(fields);
  fields.Optional("throwingLevel", throwingLevel);
  fields.Optional("shootingLevel", shootingLevel);
  fields.Optional("shootingChance", shootingChance);
}

Routine BossAllyVorgo::ChooseAttack() {
  // The roll is a whole number from 0 to 99, so a chance of 30 shoots on 0 to 30, which is 31
  // rolls in 100.
  if (shootingChance >= Random::Range(0, 100)) return DoAttackShooting(shootingLevel);
  return DoAttackThrowing(throwingLevel, normalMovePath);
}

/*
 * Plays the attacks of a boss whose routines set the animation and the waiting, while the clips
 * call back to launch things. Throw and PowerJump create nothing themselves: rocks, ink and rubble
 * come from ThrowingRock, CreateInkProjetile and DoPowerJumpAffect, which Describe registers by
 * name. Boxing instead deals its blows through Beat. The spawner supplies the boxing spot and the
 * points between which rubble falls.
 */
#include "game/bosses/kraken.h"

#include "game/bosses/kraken_ink.h"
#include "game/core/pool/spawner_manager.h"
#include "game/level/enemies/projectiles.h"

void Boss04KrakenChild::Describe(Fields& fields) {
  BaseBoss::Describe(fields);
  fields.Required("rockPrefab", rock.prefab);
  fields.Required("rockOrigins", rockOrigins);
  fields.Required("rockHealth", rock.health);
  fields.Required("rockSpeed", rock.speed);
  fields.Required("rockDamage", rock.damage);
  fields.Optional("multiThrowingInterval", multiThrowingInterval);
  fields.Required("shortAttackDamage", boxing.damage);
  fields.Required("shortAttackRate", boxing.interval);
  fields.Required("shortAttackDuration", boxing.duration);
  fields.Optional("shortAttackScreenShakeAmplitude", boxing.jolt.amplitude);
  fields.Optional("shortAttackSpeedIncrease", shortAttackSpeedIncrease);
  // The rubble carries this damage; the drumbeat itself just shakes the camera.
  fields.Optional("powerJumpDamage", fallingRock.damage);
  fields.Optional("powerJumpDuration", powerJumpDuration);
  fields.Optional("powerJumpScreenShakeAmplitude", drumJolt.amplitude);
  fields.Optional("powerJumpScreenShakeDecay", drumJolt.decay);
  fields.Required("powerJumpRockPrefab", fallingRock.prefab);
  fields.Optional("powerJumpRockVelocityVertical", powerJumpRockVelocityVertical);
  fields.Optional("powerJumpRockVelocityHorizontal", powerJumpRockVelocityHorizontal);
  fields.Optional("rockPerJumps", rockPerJumps);
  fields.Optional("rockFallHealth", fallingRock.health);
  fields.Required("inkProjectilePrefab", inkProjectilePrefab);
  fields.Required("inkSpawnPosition", inkSpawnPosition);
  fields.Required("inkProjectileSpeed", inkProjectileSpeed);
  fields.Required("inkSpawnerPrefab", inkSpawnerPrefab);
  fields.Optional("soundBoxing", boxing.sound);
  fields.Optional("soundThrow", soundThrow);
  fields.Optional("soundDrum", soundDrum);
  // The clips reach these three by name, so the strings must keep their spelling,
  // CreateInkProjetile included.
  fields.Method("ThrowingRock", &Boss04KrakenChild::ThrowingRock);
  fields.Method("DoPowerJumpAffect", &Boss04KrakenChild::DoPowerJumpAffect);
  fields.Method("CreateInkProjetile", &Boss04KrakenChild::CreateInkProjetile);
}

void Boss04KrakenChild::Validate() {
  BaseBoss::Validate();
  RefuseEmpty("rockOrigins", rockOrigins);
}

void Boss04KrakenChild::CacheData() {
  BaseBoss::CacheData();
  // The ink spawner has to exist before the first ink throw, because CreateInkProjetile reaches it
  // through Instance.
  SpawnerManager::Instance()->Instantiate(inkSpawnerPrefab, Position());
}

void Boss04KrakenChild::AddSkills() {
  using enum BossKrakenAttackType;
  const auto stone = [this] { return Throw(attack_throw_normal); };
  const auto ink = [this] { return Throw(attack_throw_ink); };
  AddSkill(ATTACK_THROW_NORMAL, stone);
  AddSkill(ATTACK_THROW_INK, ink);
  AddSkill(ATTACK_BOXING, [this] { return Boxing(); });
  AddSkill(ATTACK_POWER_JUMP, [this] { return PowerJump(); });
  AddSkill(ATTACK_THROW_DOUBLE, [=, this] { return Series(2, stone, multiThrowingInterval); });
  AddSkill(ATTACK_THROW_TRIPPLE, [=, this] { return Series(3, stone, multiThrowingInterval); });
  AddSkill(ATTACK_THROW_THEN_POWER_JUMP, [=, this] { return InTurn(stone(), PowerJump()); });
  AddSkill(ATTACK_THROW_INK_THEN_POWER_JUMP, [=, this] { return InTurn(ink(), PowerJump()); });
  AddSkill(ATTACK_THROW_INK_THEN_THROW_ROCK, [=] { return InTurn(ink(), stone()); });
}

Routine Boss04KrakenChild::Throw(Boss04KrakenAnimatorStates state) {
  bossMover->PauseMoving();
  Play(state);
  // A fixed wait for the clip, which calls ThrowingRock or CreateInkProjetile on its way.
  co_await Seconds(1.5f);
}

Routine Boss04KrakenChild::Boxing() {
  co_await WalkTo(closeRangeAttackPosition, shortAttackSpeedIncrease);
  // The stun window opens on arrival, so the walk is not part of it.
  OpenStunWindow();
  Play(attack_close_range_start);
  co_await Seconds(1.5f);
  co_await Beat(boxing);
  Play(attack_close_range_end);
  co_await Seconds(1);
}

Routine Boss04KrakenChild::PowerJump() {
  bossMover->StopMoving(false);
  OpenStunWindow();
  Play(attack_with_drum_start);
  // The drumming goes on for this long, 5 seconds by default, and DoPowerJumpAffect comes with the
  // beats of the clip, so a longer duration means more rubble.
  co_await Seconds(powerJumpDuration);
  Play(attack_with_drum_end);
  co_await Seconds(1);
}

void Boss04KrakenChild::ThrowingRock(int indexOrigin) {
  // The index comes from the clip, so it is clamped to the origins there are; Validate makes sure
  // of at least one.
  CreateThrowProjectile(rock, *ClampedAt(rockOrigins, indexOrigin));
  PlaySound(soundThrow);
}

void Boss04KrakenChild::DoPowerJumpAffect() {
  ShakeScreen(drumJolt);
  const Vec2 first = powerJumpRockFallingPositionRange.at(0);
  const Vec2 second = powerJumpRockFallingPositionRange.at(1);
  for (int i = 0; i < rockPerJumps; ++i) {
    // With points at (-4, 6) and (4, 5) each rock starts at a random x between -4 and 4 and at
    // height 6; the second height is not used.
    const auto rubble = Load(fallingRock, {Random::Range(first.x, second.x), first.y}).As<ProjectileFreeFallToPlayer>();
    rubble->velocity = {Random::Range(powerJumpRockVelocityHorizontal.x, powerJumpRockVelocityHorizontal.y),
                        powerJumpRockVelocityVertical};
    rubble->StartMoving();
  }
  PlaySound(soundDrum);
}

void Boss04KrakenChild::CreateInkProjetile() {
  const auto blob = SpawnerManager::Instance()->Instantiate(inkProjectilePrefab, inkSpawnPosition->Position());
  // The spawner takes over the blob from here: it flies it to its target and destroys it on
  // landing.
  BossKrakenInkSpawner::Instance()->Attract(blob, inkProjectileSpeed);
  PlaySound(soundThrow);
}

void Boss04KrakenSpawner::Describe(Fields& fields) {
  BossSpawner::Describe(fields);
  fields.Required("closeRangeAttackPosition", closeRangeAttackPosition);
  fields.Required("powerJumpRockSpawnPositions", powerJumpRockSpawnPositions);
}

void Boss04KrakenSpawner::Validate() {
  BossSpawner::Validate();
  // DoPowerJumpAffect reads points 0 and 1, so a shorter list is refused here rather than failing
  // at a drumbeat.
  if (powerJumpRockSpawnPositions.size() < 2) {
    throw std::invalid_argument("'powerJumpRockSpawnPositions' needs two points");
  }
}

void Boss04KrakenSpawner::SpawnBoss() {
  BossSpawner::SpawnBoss();
  boss->closeRangeAttackPosition = closeRangeAttackPosition->Position();
  // The order is kept, as the first two points are the ones used.
  for (const auto& point : powerJumpRockSpawnPositions) {
    boss->powerJumpRockFallingPositionRange.push_back(point->Position());
  }
}

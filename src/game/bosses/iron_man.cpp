/*
 * Fires volleys of missiles and a two-stage missile rain for both the boss and his ally, and adds
 * a laser for the boss. A rain missile first flies to a staging point; its finish callback then
 * moves it to a start spot and sends it at the hero. MissileRainPaths turns the level's two paths
 * into one MissileRainRoute, shared by the fighter and his missiles in flight. The boss registers
 * his attacks as skills, while the ally rolls for one each time.
 */
#include "game/bosses/iron_man.h"

#include "engine/animation/skeleton.h"
#include "game/level/enemies/common_helper.h"
#include "game/level/enemies/projectiles.h"
#include "game/player/player_controller.h"

// Draws again while the spot equals the last one, up to 30 times. The limit matters when there is
// a single spot, which every draw returns: the loop then ends and the spot is used again.
Vec2 MissileRainRoute::GetMissileRainStartAttackPosition() {
  Vec2 spot = Random::Pick(missileRainStartAttackingPositions);
  for (int retry = 0; retry < 30 && spot == missileRainLastStartAttackPosition; ++retry) {
    spot = Random::Pick(missileRainStartAttackingPositions);
  }
  return missileRainLastStartAttackPosition = spot;
}

void MissileRainPaths::DescribeIn(Fields& fields) {
  fields.Required("missileRainPreparePositions", missileRainPreparePositions);
  fields.Required("missileRainStartAttackPositions", missileRainStartAttackPositions);
}

void MissileRainPaths::Validate() const {
  RefuseEmpty("missileRainPreparePositions", missileRainPreparePositions->waypoints);
  RefuseEmpty("missileRainStartAttackPositions", missileRainStartAttackPositions->waypoints);
}

std::shared_ptr<MissileRainRoute> MissileRainPaths::Route() const {
  // The braces follow the field order of MissileRainRoute, staging points before start spots; the
  // last spot used keeps its default.
  return std::make_shared<MissileRainRoute>(
      MissileRainRoute{missileRainPreparePositions->waypoints, missileRainStartAttackPositions->waypoints});
}

void IronManFighter::Describe(Fields& fields) {
  MissileBoss::Describe(fields);
  fields.Required("animationMoveVertical", animationMoveVertical);
  fields.Required("animationMoveHorizontal", animationMoveHorizontal);
  fields.Required("animationMissileAttack", animationMissileAttack);
  fields.Required("animationMissileRainStart", animationMissileRainStart);
  fields.Required("animationMissileRainLoop", animationMissileRainLoop);
  fields.Required("missileRainPrefab", rainMissile.prefab);
  fields.Optional("missileRainAmounts", missileRainAmounts);
  fields.Optional("missileRainIntervalSpawn", missileRainIntervalSpawn);
  fields.Optional("missileRainDamagePerMissile", rainMissile.damage);
  fields.Optional("missileRainHealthPerMissile", rainMissile.health);
  fields.Optional("missileRainSpeedPerMissile", rainMissile.speed);
  fields.Required("missileRainSpawnOrigins", missileRainSpawnOrigins);
  fields.Optional("soundShootMissileBig", soundShootMissileBig);
  fields.Optional("soundShootMissileSmall", soundShootMissileSmall);
  fields.Optional("soundPrepareShootMissile", soundPrepareShootMissile);
}

void IronManFighter::Validate() {
  MissileBoss::Validate();
  RefuseEmpty("missileRainSpawnOrigins", missileRainSpawnOrigins);
}

void IronManFighter::PlayLean(MovingDirection direction) {
  PlaySkeletonAnimation(direction == MovingDirection::Vertical ? animationMoveVertical : animationMoveHorizontal, true,
                        direction == MovingDirection::Left);
}

void IronManFighter::OnExitState_Attacking() {
  MissileBoss::OnExitState_Attacking();
  // A volley that is cut short never reaches its own reset, so the doubled clip speed is undone
  // here.
  GetComponent<Skeleton>()->speed = 1;
}

Routine IronManFighter::DoAttackWithMissile(int count) {
  // The side is settled once for the whole volley, and a vertical move counts as right; the launch
  // angle is what alternates. Three missiles take 1.2 + 3 * 0.2 + 1 = 2.8 seconds.
  const bool onLeft = movingDirection == MovingDirection::Left;
  bossMover->StopMoving(false);
  GetComponent<Skeleton>()->speed = 2;
  PlaySkeletonAnimation(animationMissileAttack, false, onLeft);
  co_await Seconds(1.2f);
  for (int i = 0; i < count; ++i) {
    LoadMissile(onLeft, LaunchAngle(i % 2 == 0))->StartMoving();
    PlaySound(soundShootMissileSmall);
    co_await Seconds(0.2f);
  }
  co_await Seconds(1);
  GetComponent<Skeleton>()->speed = 1;
}

Routine IronManFighter::DoAttackWithMissileRain(float movingPercent) {
  PlayMoveAnimation();
  co_await WalkTo(centerAttackPosition, movingPercent);
  PlayLoop(soundPrepareShootMissile);
  co_await Seconds(PlaySkeletonAnimation(animationMissileRainStart, false));
  StopLoop();
  // Opened after the walk and the wind-up, so the stun window starts with the rain itself.
  OpenStunWindow();
  PlaySkeletonAnimation(animationMissileRainLoop, true);
  // By default 15 missiles at 0.25 seconds make 3.75 seconds of rain, eight from the left and
  // seven from the right.
  for (int i = 0; i < missileRainAmounts; ++i) {
    SpawnMissileRain(i % 2 == 0);
    co_await Seconds(missileRainIntervalSpawn);
  }
}

void IronManFighter::SpawnMissileRain(bool left) {
  const int side = left ? 0 : 1;
  const auto missile =
      Load(rainMissile, WrappedAt(missileRainSpawnOrigins, side)->Position()).As<ProjectileStraightToTarget>();
  missile->targetPosition = WrappedAt(rainRoute->missileRainPreparePositions, side);
  // It cannot be hurt on the way to the staging point; Dive lifts this when the attack proper
  // begins.
  missile->IsCanTakeDamage = false;
  // The callback holds the route and not the fighter, so a missile can still dive after he is
  // gone.
  missile->OnFinishMoveToTarget = [missile, route = rainRoute](Ref<DamageableEntity>) { Dive(*missile, *route); };
  missile->StartMoving();
  PlaySound(soundShootMissileBig);
}

void IronManFighter::Dive(ProjectileStraightToTarget& missile, MissileRainRoute& route) {
  // Moved before StartMoving, so the dive begins at the new spot.
  missile.Object().SetPosition(route.GetMissileRainStartAttackPosition());
  missile.IsLookAtTarget = true;
  missile.IsCanTakeDamage = true;
  AimAtPlayer(missile, {});
  missile.StartMoving();
}

void BossIronMan::Describe(Fields& fields) {
  IronManFighter::Describe(fields);
  fields.Required("animationLaserAttack", animationLaserAttack);
  fields.Required("animationStun", animationStun);
  fields.Optional("attackSpeedUp", attackSpeedUp);
  fields.Optional("laserAttackDamage", laser.damage);
  fields.Optional("laserAttackScreenShakeAmplitude", laser.jolt.amplitude);
  fields.Optional("laserAttackRate", laser.interval);
  fields.Required("laserEffectPrefab", laserEffectPrefab);
  fields.Optional("soundShootLaser", soundShootLaser);
}

void BossIronMan::AddSkills() {
  using enum BossIronManSkill;
  // MissileCount is asked when the skill runs, not when it is registered. The skills below copy
  // these lambdas, since a reference to a local would dangle once AddSkills returns.
  const auto volley = [this](int level) { return DoAttackWithMissile(MissileCount(level)); };
  const auto beam = [this] { return DoAttackWithLaser(); };
  const auto rain = [this] { return DoAttackWithMissileRain(attackSpeedUp); };
  AddSkill(MISSILE_SHOOTING_LEVEL_1, [=] { return volley(0); });
  AddSkill(MISSILE_SHOOTING_LEVEL_2, [=] { return volley(1); });
  AddSkill(MISSILE_SHOOTING_LEVEL_3, [=] { return volley(2); });
  AddSkill(ATTACK_LASER, beam);
  AddSkill(ATTACK_SHOOT_RAIN_MISSILE, rain);
  AddSkill(ATTACK_SHOOT_MISSILE_THEN_LASER, [=] { return InTurn(volley(0), beam()); });
  AddSkill(ATTACK_SHOOT_MISSILE_THEN_RAIN_MISSILE, [=] { return InTurn(volley(0), rain()); });
  AddSkill(ATTACK_LASER_THEN_RAIN_MISSILE, [=] { return InTurn(beam(), rain()); });
}

Routine BossIronMan::DoAttackWithLaser() {
  constexpr float kChargeSeconds = 1;
  PlayMoveAnimation();
  co_await WalkTo(closeRangeAttackPosition, attackSpeedUp);
  OpenStunWindow();
  // The beam gets what the clip has left after the charge: a clip of 4 seconds gives 1 of charging
  // and 3 of burning.
  laser.duration = PlaySkeletonAnimation(animationLaserAttack, false) - kChargeSeconds;
  co_await Seconds(kChargeSeconds);
  PlayLoop(soundShootLaser);
  if (!laserEffect) laserEffect = SpawnerManager::Instance()->Instantiate(laserEffectPrefab, ScenePlayer()->Position());
  laserEffect->SetActive(true);
  co_await Beat(laser);
  StopLoop();
}

void BossIronMan::OnExitState_Attacking() {
  IronManFighter::OnExitState_Attacking();
  // DoAttackWithLaser leaves the effect on, so it goes out here, whether the attack ran to its end
  // or was broken off. The reference is empty until the first beam.
  if (laserEffect) laserEffect->SetActive(false);
}

void BossIronManSpawner::Describe(Fields& fields) {
  BossSpawner::Describe(fields);
  rain.DescribeIn(fields);
  fields.Required("closeRangeAttackPosition", closeRangeAttackPosition);
  fields.Required("centerAtackPosition", centerAtackPosition);
}

void BossIronManSpawner::Validate() {
  BossSpawner::Validate();
  rain.Validate();
}

void BossIronManSpawner::SpawnBoss() {
  // The base call comes first, as it provides the boss that the lines below fill in.
  BossSpawner::SpawnBoss();
  boss->rainRoute = rain.Route();
  boss->closeRangeAttackPosition = closeRangeAttackPosition->Position();
  boss->centerAttackPosition = centerAtackPosition->Position();
}

void BossAllyIronMan::Describe(Fields& fields) {
  BossAlly::Describe(fields);
  fields.Optional("missleCountRange", missleCountRange);
  fields.Optional("missileRainChance", missileRainChance);
}

Routine BossAllyIronMan::ChooseAttack() {
  // With the default of 30 the rolls 0 to 30 bring rain, 31 in 100. Otherwise the default range
  // {2, 4} gives a volley of two or three missiles.
  if (missileRainChance >= Random::Range(0, 100)) return DoAttackWithMissileRain(1);
  return DoAttackWithMissile(Random::Range(TruncateToInt(missleCountRange.x), TruncateToInt(missleCountRange.y)));
}

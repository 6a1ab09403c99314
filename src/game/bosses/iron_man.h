#pragma once

#include <memory>

#include "game/bosses/boss_ally.h"
#include "game/bosses/missile_boss.h"

class ProjectileStraightToTarget;

enum class BossIronManSkill {
  MISSILE_SHOOTING_LEVEL_1,
  ATTACK_LASER,
  ATTACK_SHOOT_RAIN_MISSILE,
  ATTACK_SHOOT_MISSILE_THEN_LASER,
  ATTACK_SHOOT_MISSILE_THEN_RAIN_MISSILE,
  ATTACK_LASER_THEN_RAIN_MISSILE,
  MISSILE_SHOOTING_LEVEL_2,
  MISSILE_SHOOTING_LEVEL_3,
};
ENUM_NAMES(BossIronManSkill, MISSILE_SHOOTING_LEVEL_1, ATTACK_LASER, ATTACK_SHOOT_RAIN_MISSILE,
           ATTACK_SHOOT_MISSILE_THEN_LASER, ATTACK_SHOOT_MISSILE_THEN_RAIN_MISSILE, ATTACK_LASER_THEN_RAIN_MISSILE,
           MISSILE_SHOOTING_LEVEL_2, MISSILE_SHOOTING_LEVEL_3)

class BossIronManPhase : public BossPhaseOf<BossIronManSkill> {};

// The way of a missile rain: up to a staging point off the screen, then down at the hero from one of several spots. The
// missiles in the air share it, so it outlives the boss.
struct MissileRainRoute {
  // Hardly ever the same twice running.
  Vec2 GetMissileRainStartAttackPosition();

  // Left, then right.
  std::vector<Vec2> missileRainPreparePositions;
  std::vector<Vec2> missileRainStartAttackingPositions;
  Vec2 missileRainLastStartAttackPosition{};
};

// The two paths of a level from which a MissileRainRoute is made.
struct MissileRainPaths {
  void DescribeIn(Fields& fields);
  void Validate() const;
  std::shared_ptr<MissileRainRoute> Route() const;

  Ref<WaypointPath> missileRainPreparePositions;
  Ref<WaypointPath> missileRainStartAttackPositions;
};

// What Old Barnacle shares with his ally: volleys of homing missiles, and the missile rain.
class IronManFighter : public MissileBoss {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  // Where he fires the rain.
  Vec2 centerAttackPosition{};
  std::shared_ptr<MissileRainRoute> rainRoute;

 protected:
  void OnExitState_Attacking() override;
  Routine DoAttackWithMissile(int count);
  Routine DoAttackWithMissileRain(float movingPercent);

 private:
  void PlayLean(MovingDirection direction) override;
  void SpawnMissileRain(bool left);
  static void Dive(ProjectileStraightToTarget& missile, MissileRainRoute& route);

  std::string animationMoveVertical, animationMoveHorizontal, animationMissileAttack;
  std::string animationMissileRainStart, animationMissileRainLoop;

  Shot rainMissile{.health = 5000, .speed = 5, .damage = 10};
  int missileRainAmounts = 15;
  float missileRainIntervalSpawn = 0.25f;
  // Left, then right.
  std::vector<Ref<SceneObject>> missileRainSpawnOrigins;
  AudioClipExtend soundShootMissileBig, soundShootMissileSmall, soundPrepareShootMissile;
};

// Old Barnacle, the fourth boss. He also burns the hero with his lamp. The beam and the rain can be stunned.
class BossIronMan : public IronManFighter {
 public:
  BossIronMan() { stunDamageRequire = 20000; }
  void Describe(Fields& fields) override;

  Vec2 closeRangeAttackPosition{};

 private:
  void AddSkills() override;
  void PlayStunAnimation() override { PlaySkeletonAnimation(animationStun, true); }
  void OnExitState_Attacking() override;
  Routine DoAttackWithLaser();

  std::string animationLaserAttack, animationStun;
  float attackSpeedUp = 3;
  // It lasts as long as its clip does.
  Beating laser{.damage = 1, .interval = 0.5f, .jolt = {3.5f}};
  Template laserEffectPrefab;
  AudioClipExtend soundShootLaser;

  Ref<SceneObject> laserEffect;
};

class BossIronManSpawner : public BossSpawner<BossIronMan> {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  void SpawnBoss() override;

  MissileRainPaths rain;
  Ref<SceneObject> closeRangeAttackPosition;
  Ref<SceneObject> centerAtackPosition;
};

class BossAllyIronMan : public BossAlly<IronManFighter> {
 public:
  BossAllyIronMan() : BossAlly(3, 10) {}
  void Describe(Fields& fields) override;

 private:
  Routine ChooseAttack() override;

  // The top is excluded.
  Vec2 missleCountRange{2, 4};
  // It rains on a roll from 0 to 99 that is no higher.
  float missileRainChance = 30;
};

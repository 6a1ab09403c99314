#pragma once

#include "game/bosses/boss_ally.h"
#include "game/bosses/boss_animator.h"

enum class BossBloodDevilAnimatorStates {
  Move,
  Attack_Normal,
  Attack_Laser_Start,
  Attack_Laser_Firing,
  Attack_Laser_End,
};
ENUM_NAMES(BossBloodDevilAnimatorStates, Move, Attack_Normal, Attack_Laser_Start, Attack_Laser_Firing, Attack_Laser_End)

class BossBloodDevilAnimator : public BossAnimator<BossBloodDevilAnimatorStates> {};

// The three slashes at close range of the Price Slasher and its ally.
struct Slashes {
  void DescribeIn(Fields& fields);
  Routine Perform(const AbstractBoss& boss) const;

  float damageNormal = 5;
  Jolt jolt{0.5f, 0.01f};
  AudioClipExtend soundSlash;
};

// The Price Slasher, first of the bosses. It flits along one of its paths, swoops on the hero to slash him or to burn
// him with its laser, and retires. Nothing stuns it.
class Boss01BloodDevil : public AbstractBoss {
 public:
  void Describe(Fields& fields) override;
  void ActiveBoss() { SwitchState(stateStartAppear); }

  std::vector<std::vector<Vec2>> idleMovePaths;
  Vec2 positionStart{};
  // For both attacks.
  Vec2 destinationNormalAttack{};

 private:
  void InitStates() override;
  void OnEnterDeathState() override;
  void OnUnFreeze() override;

  Routine Retire();
  Routine Idle();
  void StartIdleLap();
  Routine AttackNormal();
  Routine AttackLaser();

  Slashes slashes;
  // Of a whole burn.
  float damageLaser = 10;
  AudioClipExtend soundDeath, soundLaserLoop;

  BaseState stateStartAppear{"stateStartAppear"};
  BaseState stateAttackNormal{"stateAttackNormal"};
  BaseState stateAttackLaser{"stateAttackLaser"};
  BaseState stateIdle{"stateIdle"};
  BaseState stateRetire{"stateRetire"};
};

class Boss01BloodDevilSpawner : public AbstractBossSpawner {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  void SpawnBoss() override;

  Ref<SceneObject> normalAttackDestination;
  std::vector<Ref<WaypointPath>> freeMovePaths;
};

// It only slashes.
class BossAllyBloodDevil : public BossAlly<BaseBoss> {
 public:
  BossAllyBloodDevil() : BossAlly(2.5f, 5) {}
  void Describe(Fields& fields) override;

  Vec2 closeRangeAttackPosition{};

 private:
  void PlayMoveAnimation() override;
  Routine ChooseAttack() override;

  Slashes slashes;
  float shortRangeAttackSpeedIncrease = 3;
};

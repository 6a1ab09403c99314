#pragma once

#include "game/bosses/boss_ally.h"
#include "game/bosses/boss_animator.h"

enum class Boss02AnimationState {
  move,
  idle,
  attack_throw_normal,
  rush_attack_start,
  rush_attack_run,
  attack_throw_2hands,
  stun,
  attack_remote_start,
  attack_remote_loop,
  attack_remote_end,
};
ENUM_NAMES(Boss02AnimationState, move, idle, attack_throw_normal, rush_attack_start, rush_attack_run,
           attack_throw_2hands, stun, attack_remote_start, attack_remote_loop, attack_remote_end)

enum class BossZozaMilitarySkill {
  NORMAL,
  THROW_TWICE_BULLET,
  RUSH = 3,
  CALL_BOMBER,
  DOUBLE_THROW_NORMAL,
  TRIPPLE_THROW_NORMAL,
  THROW_NORMAL_THEN_THROW_BULLET,
  THROW_NORMAL_THEN_RUSH,
  THROW_BULLET_THEN_RUSH,
  DOUBLE_THROW_BULLET,
};
ENUM_NAMES(BossZozaMilitarySkill, NORMAL, THROW_TWICE_BULLET, RUSH, CALL_BOMBER, DOUBLE_THROW_NORMAL,
           TRIPPLE_THROW_NORMAL, THROW_NORMAL_THEN_THROW_BULLET, THROW_NORMAL_THEN_RUSH, THROW_BULLET_THEN_RUSH,
           DOUBLE_THROW_BULLET)

class BossZozaMilitaryAnimator : public BossAnimator<Boss02AnimationState> {};
class BossZozaMilitaryPhase : public BossPhaseOf<BossZozaMilitarySkill> {};

// What Sergeant Gutterball shares with his ally: he bowls a ball, or hurls a shell with each hand. The clips say when
// things leave his hands.
class ZozaMilitaryFighter : public BaseBoss {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

 protected:
  void Play(Boss02AnimationState state) { GetComponent<BossZozaMilitaryAnimator>()->PlayAnimation(state); }
  void PlayMoveAnimation() override { Play(Boss02AnimationState::move); }
  Routine ThrowNormal() { return Throw(Boss02AnimationState::attack_throw_normal, 1.5f); }
  Routine ThrowTwoHanded() { return Throw(Boss02AnimationState::attack_throw_2hands, 2.5f); }

 private:
  Routine Throw(Boss02AnimationState state, float seconds);
  void ThrowBowlingBall();
  void ThrowingBullet(int originPositionIndex);
  void ThrowingRemote();

  Shot bowlingBall{.health = 6000, .speed = 6, .damage = 5};
  Shot bullet{.health = 6000, .speed = 6, .damage = 5};
  // It flies with the ball's numbers.
  Template remoteThrowPrefab;
  Ref<SceneObject> bowlingBallThrowOrigin;
  std::vector<Ref<SceneObject>> bulletThrowOrigins;
  AudioClipExtend soundThrow;
};

// Sergeant Gutterball, the second boss. He also calls in bombers, and charges; only the charge can be stunned.
class Boss02ZozaMilitary : public ZozaMilitaryFighter {
 public:
  Boss02ZozaMilitary() { attackInterval = 6; }
  void Describe(Fields& fields) override;

  Vec2 rushPreparePosition{};
  Vec2 rushDestinationPosition{};
  // Each with a PathDestinations.
  std::vector<Ref<WaypointPath>> remoteZombiePaths;

 private:
  CycleNames Names() const override { return {"defaultAttackRate", "stunRequireDamage"}; }
  void AddSkills() override;
  void PlayStunAnimation() override { Play(Boss02AnimationState::stun); }
  void SlowDown() override { BaseEnemy::SlowDown(); }
  // He counts as frozen, and so cannot be frozen again, until he is back at his start.
  void OnUnFreeze() override { StartRoutine(MoveToStartPosition()); }

  Routine Rush();
  Routine CallBombers();
  Routine SendBombers();

  float rushPrepareDuration = 8;
  float rushSpeedIncrease = 2;
  float rushDamage = 10;
  Template remoteAttackZombie;
  float intervalSpawnZombie = 1;
  // The number of the last bomber, counting from 0.
  int remoteAttackTotalZombies = 20;
  AudioClipExtend soundDashHit, soundDashLoop;
};

class Boss02ZozaMilitarySpawner : public BossSpawner<Boss02ZozaMilitary> {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  void SpawnBoss() override;

  Ref<SceneObject> rushPreparePosition;
  Ref<SceneObject> rushDestinationPosition;
  std::vector<Ref<WaypointPath>> zombiePaths;
};

class BossAllyZozaMilitary : public BossAlly<ZozaMilitaryFighter> {
 public:
  BossAllyZozaMilitary() : BossAlly(2.5f, 10) {}

 private:
  Routine ChooseAttack() override { return Random::Range(0, 2) == 1 ? ThrowTwoHanded() : ThrowNormal(); }
};

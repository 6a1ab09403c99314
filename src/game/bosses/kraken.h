/*
 * Declares a boss, his animation states, his attack types and the spawner that places him. An
 * attack type picks a skill, the skill's routine plays animation states through Play, and the
 * clips of those states call the launching methods. The spawner has to fill in the boxing spot and
 * the rubble points before the attacks that read them.
 */
#pragma once

#include "game/bosses/base_boss.h"
#include "game/bosses/boss_animator.h"

enum class Boss04KrakenAnimatorStates {
  move,
  idle,
  attack_throw_normal,
  attack_close_range_start,
  attack_close_range_loop,
  attack_close_range_end,
  stun,
  attack_with_drum_start,
  attack_with_drum_loop,
  attack_with_drum_end,
  attack_throw_ink,
};
// The names repeat the enum in the same order; a state added to one has to be added to the other.
ENUM_NAMES(Boss04KrakenAnimatorStates, move, idle, attack_throw_normal, attack_close_range_start,
           attack_close_range_loop, attack_close_range_end, stun, attack_with_drum_start, attack_with_drum_loop,
           attack_with_drum_end, attack_throw_ink)

enum class BossKrakenAttackType {
  // Counting starts at 1, so a zero value names no attack.
  ATTACK_THROW_NORMAL = 1,
  ATTACK_BOXING,
  ATTACK_THROW_INK,
  ATTACK_POWER_JUMP,
  ATTACK_THROW_DOUBLE,
  ATTACK_THROW_TRIPPLE,
  ATTACK_THROW_THEN_POWER_JUMP,
  ATTACK_THROW_INK_THEN_POWER_JUMP,
  ATTACK_THROW_INK_THEN_THROW_ROCK,
};
ENUM_NAMES(BossKrakenAttackType, ATTACK_THROW_NORMAL, ATTACK_BOXING, ATTACK_THROW_INK, ATTACK_POWER_JUMP,
           ATTACK_THROW_DOUBLE, ATTACK_THROW_TRIPPLE, ATTACK_THROW_THEN_POWER_JUMP, ATTACK_THROW_INK_THEN_POWER_JUMP,
           ATTACK_THROW_INK_THEN_THROW_ROCK)

class Boss04KrakenAnimator : public BossAnimator<Boss04KrakenAnimatorStates> {};
class BossKrakenPhase : public BossPhaseOf<BossKrakenAttackType> {};

// Captain Layover, the third boss. He throws rocks, spits ink at the screen, boxes, and drums rubble out of the roof.
// The boxing and the drumming can be stunned. The clips time each rock, blob and beat.
class Boss04KrakenChild : public BaseBoss {
 public:
  Boss04KrakenChild() { attackInterval = 5; }
  void Describe(Fields& fields) override;
  void Validate() override;

  Vec2 closeRangeAttackPosition{};
  // Rubble falls from between the first two points, at the height of the first.
  std::vector<Vec2> powerJumpRockFallingPositionRange;

 private:
  using enum Boss04KrakenAnimatorStates;

  void CacheData() override;
  void AddSkills() override;
  // The animator component has to sit on the same object, as the result of GetComponent is used at
  // once.
  void Play(Boss04KrakenAnimatorStates state) { GetComponent<Boss04KrakenAnimator>()->PlayAnimation(state); }
  void PlayMoveAnimation() override { Play(move); }
  void PlayStunAnimation() override { Play(stun); }

  Routine Throw(Boss04KrakenAnimatorStates state);
  Routine Boxing();
  Routine PowerJump();
  // These three are called from the clips, not from the routines above.
  void ThrowingRock(int indexOrigin);
  void DoPowerJumpAffect();
  void CreateInkProjetile();

  Shot rock;
  std::vector<Ref<SceneObject>> rockOrigins;
  float multiThrowingInterval = 1.5f;

  // Damage, rate and duration are required fields, so just the jolt gets a default here.
  Beating boxing{.jolt = {2}};
  float shortAttackSpeedIncrease = 1.5f;

  Shot fallingRock{.health = 5000, .damage = 5};
  float powerJumpDuration = 5;
  // With the default decay of 0.1 a frame, 5 degrees die away in 50 frames.
  Jolt drumJolt{5};
  float powerJumpRockVelocityVertical = 0;
  // Least and most.
  Vec2 powerJumpRockVelocityHorizontal{};
  int rockPerJumps = 5;

  Template inkProjectilePrefab;
  Ref<SceneObject> inkSpawnPosition;
  float inkProjectileSpeed = 0;
  Template inkSpawnerPrefab;

  AudioClipExtend soundThrow, soundDrum;
};

class Boss04KrakenSpawner : public BossSpawner<Boss04KrakenChild> {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  void SpawnBoss() override;

  Ref<SceneObject> closeRangeAttackPosition;
  // At least two are needed, and their order counts: the first sets the height of the fall.
  std::vector<Ref<SceneObject>> powerJumpRockSpawnPositions;
};

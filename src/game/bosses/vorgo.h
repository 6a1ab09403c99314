#pragma once

#include "game/bosses/boss_ally.h"
#include "game/bosses/boss_animator.h"

enum class BossVorgoAnimatorStates {
  Move,
  Idle,
  Stun,
  attack_throw_loop,
  attack_shooting_loop,
  attack_shooting_start,
  attack_short_range_start,
  attack_short_range_loop,
  attack_throw_start,
  attack_throw_end,
  attack_shooting_end,
};
ENUM_NAMES(BossVorgoAnimatorStates, Move, Idle, Stun, attack_throw_loop, attack_shooting_loop, attack_shooting_start,
           attack_short_range_start, attack_short_range_loop, attack_throw_start, attack_throw_end, attack_shooting_end)

enum class BossVorgoSkill {
  NORMAL_THROW_LEVEL_1,
  NORMAL_THROW_LEVEL_2,
  NORMAL_THROW_LEVEL_3,
  SHORT_RANGE_ATTACK,
  SHOOTING_LEVEL_1,
  SHOOTING_LEVEL_2,
  SHOOTING_LEVEL_3,
};
ENUM_NAMES(BossVorgoSkill, NORMAL_THROW_LEVEL_1, NORMAL_THROW_LEVEL_2, NORMAL_THROW_LEVEL_3, SHORT_RANGE_ATTACK,
           SHOOTING_LEVEL_1, SHOOTING_LEVEL_2, SHOOTING_LEVEL_3)

class BossVorgoAnimator : public BossAnimator<BossVorgoAnimatorStates> {};
class BossVorgoPhase : public BossPhaseOf<BossVorgoSkill> {};

struct BossVorgoAttackLevel {
  void Describe(Fields& fields) {
    fields.Required("attackRate", attackRate);
    fields.Required("attackDuration", attackDuration);
  }

  // The speed of the attack's loop, whose events do the throwing.
  float attackRate = 1;
  float attackDuration = 0;
};

// What Baron Backhander shares with his ally: he takes the middle of the stage, then struts about throwing money or
// shooting.
class VorgoFighter : public BaseBoss {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  Vec2 centerAttackPosition{};
  std::vector<Vec2> shootingPath;

 protected:
  void Play(BossVorgoAnimatorStates state, float rate = 1) {
    GetComponent<BossVorgoAnimator>()->PlayAnimation(state, rate);
  }
  void PlayMoveAnimation() override { Play(BossVorgoAnimatorStates::Move); }
  Routine DoAttackThrowing(BossVorgoAttackLevel level, std::vector<Vec2> path);
  Routine DoAttackShooting(BossVorgoAttackLevel level);

 private:
  void ThrowingMoney(int indexOrigin);
  void ShootingBullet(int indexOrigin);

  Shot money{.health = 5000, .speed = 5, .damage = 5};
  Shot bullet{.health = 5000, .speed = 5, .damage = 5};
  std::vector<Ref<SceneObject>> throwingOrigins;
  std::vector<Ref<SceneObject>> shootingOrigins;
  AudioClipExtend soundThrow, soundShoot;
};

// Baron Backhander, the fifth boss. He has three levels of each barrage, and a beating at close range, which is the
// only attack that can be stunned.
class BossVorgo : public VorgoFighter {
 public:
  BossVorgo() { stunDamageRequire = 20000; }
  void Describe(Fields& fields) override;
  void Validate() override;

  // Levels count from 1, and wrap round.
  BossVorgoAttackLevel GetThrowingLevel(int level) const { return WrappedAt(throwingLevels, level - 1); }
  BossVorgoAttackLevel GetShootingLevel(int level) const { return WrappedAt(shootingLevels, level - 1); }

  Vec2 closeRangeAttackPosition{};
  std::vector<Vec2> throwingPath;

 private:
  void AddSkills() override;
  void PlayStunAnimation() override { Play(BossVorgoAnimatorStates::Stun); }
  Routine DoAttackCloseRange();

  std::vector<BossVorgoAttackLevel> throwingLevels{{2, 5}, {1.5f, 7}, {1.1f, 8}};
  std::vector<BossVorgoAttackLevel> shootingLevels{{1, 5}, {1.3f, 7}, {1.6f, 8}};
  Beating punches{.damage = 0.5f, .interval = 0.25f, .duration = 5, .jolt = {2}};
  float shortRangeAttackSpeedIncrease = 1.5f;
};

class BossVorgoSpawner : public BossSpawner<BossVorgo> {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

 private:
  void SpawnBoss() override;

  Ref<SceneObject> centerAtackPosition;
  Ref<SceneObject> closeRangeAttackPosition;
  Ref<WaypointPath> throwingPath;
  Ref<WaypointPath> shootingPath;
};

class BossAllyVorgo : public BossAlly<VorgoFighter> {
 public:
  BossAllyVorgo() : BossAlly(3, 7) {}
  void Describe(Fields& fields) override;

 private:
  Routine ChooseAttack() override;

  BossVorgoAttackLevel throwingLevel{2, 5};
  BossVorgoAttackLevel shootingLevel{1, 5};
  // He shoots on a roll from 0 to 99 that is no higher.
  float shootingChance = 30;
};

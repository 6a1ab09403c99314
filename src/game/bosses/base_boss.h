#pragma once

#include "engine/tween/waypoint_path.h"
#include "game/bosses/abstract_boss.h"
#include "game/bosses/boss_phase.h"

class DamageableEntity;

// A boss that fights in a cycle: it walks to its start, wanders for attackInterval, attacks, and wanders again. Enough
// damage during an attack that lays it open stuns it, after which it starts over.
class BaseBoss : public AbstractBoss {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  void TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) override;
  void Freeze(float duration) override;

  Vec2 startPosition{};
  // Walked in a new order each lap.
  std::vector<Vec2> normalMovePath;
  bool IsActived = false;

 protected:
  // One kind of thing that it throws or fires.
  struct Shot {
    Template prefab;
    float health = 0;
    float speed = 0;
    float damage = 0;
  };

  // What its template calls the pause between attacks and the damage that stuns it.
  struct CycleNames {
    const char* attackInterval = "attackInterval";
    const char* stunDamageRequire = "stunDamageRequire";
  };
  virtual CycleNames Names() const { return {}; }

  void CacheData() override;
  void InitStates() override;
  void SlowDown() override { bossMover->SlowDown(0.7f, 0.35f); }
  void OnUnFreeze() override { SwitchState(stateMoving); }

  virtual void ActiveBoss();
  virtual void PlayMoveAnimation() = 0;
  virtual void PlayStunAnimation() {}

  // A boss with a skill table says here what each skill does; any other overrides ChooseAttack.
  virtual void AddSkills() {}
  template <class Skill>
  void AddSkill(Skill type, AttackMethod method) {
    if (!bossPhase) throw std::invalid_argument("it needs a skill table, with 'phaseInfos'");
    bossPhase->AddAttackMethod(type, std::move(method));
  }
  // It goes back to wandering when the routine ends.
  virtual Routine ChooseAttack() { return bossPhase->GetAttackMethod(health, maxHealth)(); }
  // However the attack ended.
  virtual void OnExitState_Attacking();
  // Until the attack ends, damage counts towards a stun.
  virtual void OpenStunWindow() { IsCanStun = true; }

  // Wanders lap after lap. A lap that an attack paused goes on instead.
  void MakeBossMoveRandom();
  // The same over other points, in whatever animation is playing.
  void MakeBossShootingMoveRandom(std::vector<Vec2> path);
  Routine MoveToStartPosition();
  // An attack `count` times, with a stroll of `pause` seconds after each.
  Routine Series(int count, AttackMethod attack, float pause);
  static Routine InTurn(Routine first, Routine second);

  // From the pool, with the shot's numbers; it is not yet moving.
  Ref<DamageableEntity> Load(const Shot& shot, Vec2 origin, float rotation = 0) const;
  void CreateThrowProjectile(const Shot& shot, const SceneObject& origin) const;

  float attackInterval = 2.5f;
  float stunDamageRequire = 10000;

  BaseState stateActiveNormal{"stateActiveNormal"};
  BaseState stateMoving{"stateMoving"};
  BaseState stateAttacking{"stateAttack"};
  BaseState stateStun{"stateStun"};

 private:
  void BindSkills();
  void OnEnterStateActiveNormal() { StartRoutine(MoveToStartPosition()); }
  void OnEnterState_Moving() { StartRoutine(Wander()); }
  void OnEnterState_Attacking() { StartRoutine(Fight()); }
  void OnEnterState_Stun();
  void OnExitState_Stun() { ShowStunEffect(false); }
  void CheckStun(float amount);
  Routine Wander();
  Routine Fight();
  Routine Stunned();
  void ShowStunEffect(bool show);

  float stunDuration = 5;
  Ref<SceneObject> stunEffect;

  Ref<BossPhase> bossPhase;
  bool IsCanStun = false;
  float totalDamageGain = 0;
};

// Brings in a BaseBoss, and tells it where to go.
template <class Boss>
class BossSpawner : public AbstractBossSpawner {
 public:
  void Describe(Fields& fields) override {
    AbstractBossSpawner::Describe(fields);
    fields.Required("normalMovePath", normalMovePath);
    fields.State("boss", boss);
  }
  void Validate() override { RefuseEmpty("normalMovePath", normalMovePath->waypoints); }

 protected:
  // The boss starts only in the next frame, so an override may go on to give it its own places.
  void SpawnBoss() override {
    boss = Instantiate(bossPrefab, {.position = spawnPosition->Position()})->template GetComponent<Boss>();
    boss->startPosition = startPosition->Position();
    boss->normalMovePath = normalMovePath->waypoints;
  }

  Ref<Boss> boss;

 private:
  Ref<WaypointPath> normalMovePath;
};

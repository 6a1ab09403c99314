#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/core/state_machine.h"
#include "game/level/enemies/damage.h"
#include "game/level/enemies/enemy_mover.h"

class FreezeIce;
class ParticleSystem;
class SpriteHealthBar;

// Every zombie and boss. It walks with the mover on its object, hurts the player while in its attacking state, and can
// be hit, healed, frozen and knocked back. Its life runs from being enabled to its death or removal; after that, and
// until the pool hands it out again, nothing touches it.
class BaseEnemy : public AbstractFSMBehaviour, public IDamagable {
 public:
  BaseEnemy();
  void Describe(Fields& fields) override;

  // A factor of 0 or less counts as 1.
  virtual void MultilpleHealth(float multiAmount);
  virtual void MultilpleDamage(float multiAmount);
  // Sets it walking along its mover's waypoints.
  virtual void ActiveEnemy();
  // It walks on, but attacks no more.
  void Stop();
  // Takes it away with no death event and no reward.
  virtual void Remove();
  virtual void Reverse(float duration);

  void TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) override;
  virtual void TakeHeal(float amount);
  virtual void CreateEffectHeal(const Template& effectHealPrefab, Vec2 position);
  // A freeze is neither extended nor restarted.
  virtual void Freeze(float duration);
  virtual void DoKnockBack(Vec2 direction, float force);

  virtual bool IsFreezing() const { return IsInState(freezeState); }
  // Dead, exploded or removed.
  bool IsGone() const { return isGone; }

  virtual void SetColorRenderer(Color color);
  virtual void ChangeToFreezeColor() { SetColorRenderer({0, 0, 1}); }
  virtual void ChangeToNormalColor() { SetColorRenderer(Color::White()); }
  void FixSortingLayer();

  float maxHealth = 1;
  float damage = 0;
  float shieldPenetration = 0.5f;
  // Hundredths of a unit a second, measured along the axes.
  float speed = 0;
  // Seconds between two attacks.
  float attackRate = 1;
  float minKnockBackForce = 0.1f;
  int score = 0;
  int gold = 0;
  int ruby = 0;
  EnemyType enemyType = EnemyType::Zombie_Normal;

  float health = 0;
  // The maximum health and the damage of this life, after the level's multipliers.
  float tempMaxHealth = 0;
  float realDamage = 0;

  // Found on its own object when it is created.
  Ref<AbstractEnemyMover> enemyMover;
  Ref<Renderer> spriteRenderer;
  Ref<Animator> animator;

 protected:
  void OnCreate() override { CacheData(); }
  void OnEnable() override;
  void OnDisable() override;
  // Enters the active state, unless something has happened to it in the frame it was spawned.
  void InitStates() override;

  virtual void CacheData();
  // The start of each life.
  virtual void Init();
  // Where a kind subscribes to its mover, at the start of each life.
  virtual void AddEvents() {}
  virtual void RemoveEvents();
  virtual void Move();

  virtual void OnEnterActiveState() {}
  virtual void OnDuringActiveState() {}
  virtual void OnEnterAttackingState() { attackRoutine = StartRoutine(Attack()); }
  virtual void OnExitAttackingState() {}
  // A blow every attackRate seconds. It notices only at its next blow that the state was left.
  virtual Routine Attack();
  virtual void Strike();

  virtual void DoDamageEnemy(float amount);
  virtual void CreateBloodEffect();
  virtual void ShowTakeDamageColor();
  virtual void ShowHealthBar();
  virtual void PlaySoundHit();
  virtual void SlowDown();
  void DoTakeDamageEffects();
  void DoTakeHealEffect() { ShowHealthBar(); }

  virtual void OnEnterFreezeState();
  virtual Routine Freezing();
  virtual void SpawnFreezeIce();
  // Puts that ice round the enemy for freezeDuration, as freezeIce.
  void PlaceIce(const Template& ice, float size, int sortingOrder);
  void BreakIce();
  virtual int GetSortingOrder() const;
  virtual void TogglePauseAnimation();
  virtual void SetActiveAnimation(bool enable);

  virtual void SwitchToDeath();
  virtual void OnEnterDeathState();
  // At most once a life.
  virtual void TriggerEventEnemyDead();
  virtual void CreateDeadEffect();
  virtual Template GetDeadExpPrefab(DamagedByType damagedByType) const;
  virtual void PlaySoundDead();
  // Ends its life and hands its object to the pool.
  void Release();

  std::vector<Template> zombieExpPrefabs;
  // For deaths by flame or explosion.
  std::vector<Template> zombieExpByFlamePrefabs;
  std::vector<Template> bloodExpPrefabs;
  std::vector<Template> freezeIcePrefabs;
  float iceSize = 1;
  Ref<SpriteHealthBar> spriteHealthBar;

  BaseState activeState{"activeState"};
  BaseState attackingState{"attackingState"};
  BaseState freezeState{"freezeState"};
  BaseState deathState{"deathState"};
  BaseState inactiveState{"inactiveState "};
  // The state to go back to after a freeze.
  BaseState* lastState = nullptr;

  float freezeDuration = 0;
  // Empty again as soon as the ice is gone.
  Ref<FreezeIce> freezeIce;
  RoutineHandle freezeRoutine;
  RoutineHandle attackRoutine;

  DamagedByType deadByDamageType = DamagedByType::Normal;
  DamageableWeapon damagedByWeapon = DamageableWeapon::NONE;

 private:
  friend class FreezeEnemyComponent;

  // These are delayed calls rather than routines, so that they outlast a StopAllRoutines.
  void HideHealthBar();
  void MakeBloodCanCreateAgain() { IsCanCreateBlood = true; }
  void CallAfresh(std::string_view method, float seconds);

  Ref<ParticleSystem> effectHealParticle;
  SortingLayer ownSortingLayer;
  bool IsCanCreateBlood = true;
  bool isGone = false;
  bool hasAnnouncedDeath = false;
};

#pragma once

#include "game/level/enemies/zombie.h"

class FreezeEnemyComponent;

// Its shield takes every hit until it breaks. That stuns the guard, who then runs. It stays in its state while stunned
// or frozen, since the two can overlap.
class ZombieGuard : public Zombie {
 public:
  void Describe(Fields& fields) override;
  void TakeDamage(float amount, const DamageExtraInfomation& damageInfomation) override;
  void Freeze(float duration) override;
  bool IsFreezing() const override;
  void Remove() override;
  void StopAttack() { attackRoutine.Stop(); }

 private:
  void CacheData() override;
  void Init() override;
  void SwitchToDeath() override;
  const char* AttackTrigger() const override { return "IsAttacking"; }
  void PlayWalk() override;

  void CacheFreezeComponent();
  void SpawnEffectTouchSheild();
  void SpawnEffectLostSheild();
  Routine DoLostSheildAffects();
  void OnLostSheildAffectDone();
  void OnFreezeStart();
  // Carries on, once it is neither stunned nor frozen.
  void Recover();

  // The level's multiplier does not apply to it.
  float shieldHeath = 0;
  float fastMovingRate = 1;
  float durationLostSheildStun = 1;
  Template sheildTouchEffect;
  Ref<SceneObject> sheildTouchEffectPosition;
  Template effectBrokenShieldPrefab;
  CrowdSound soundShieldHit, soundShieldBreak, soundStunned;

  Ref<FreezeEnemyComponent> freezeComponent;
  float shieldLeft = 0;
  bool isLostShield = false;
  bool isStunned = false;
};

#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/state_machine.h"
#include "game/level/enemies/damage.h"

class PlayerController;

// A small pooled thing that can be shot to pieces. Each use begins with maxHealth as its launcher has set it.
class BaseEntity : public AbstractFSMBehaviour, public IDamagable {
 public:
  BaseEntity();
  void Describe(Fields& fields) override;

  void TakeDamage(float amount, const DamageExtraInfomation& infomation) override;
  // Plays the destroy effect and goes back to the pool. Does nothing the second time.
  virtual void Hide();
  float Health() const { return maxHealth - damageTaken; }

  float maxHealth = 1;
  bool IsCanTakeDamage = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void InitStates() override { RegisterState(stateDestroyed); }

  virtual void OnTakeDamage() {}
  virtual void ShowTakeDamageColor();
  virtual void ShowTakeDamageEffect();
  virtual void OnEnterStateDestroyed() { Hide(); }
  virtual void SpawnEffectDestroy();

  Ref<Renderer> spriteRenderer;
  Template takeDamageEffect;
  std::vector<Template> effectsDestroy;
  // Its own position unless set.
  Ref<SceneObject> effectDestroyPosition;
  AudioClipExtend soundDestroy;

 private:
  BaseState stateWhole;
  BaseState stateDestroyed{"stateDestroyed"};
  float damageTaken = 0;
  Tween flash;
};

// A projectile that flies at the player and can be shot down. Every hit slows one that flies along a path.
class DamageableEntity : public BaseEntity {
 public:
  void Describe(Fields& fields) override;

  virtual void StartMoving();
  // Hits whatever is damageable at or above the victim.
  virtual void DoDamage(const SceneObject& victim);

  float damage = 0;
  // World units a second.
  float speed = 0;
  float shieldPenetration = 0;

 protected:
  void OnDisable() override;
  void OnTakeDamage() override { SlowDown(); }
  // It has reached the player.
  virtual void OnCompleteMoving();
  virtual void SlowDown();
  // Starts pathMotion, at `speed`.
  void FlyAlong(std::vector<Vec2> points, Delegate<> onArrival);

  float slowDownPercent = 0.8f;
  Ref<PlayerController> player;
  Tween pathMotion;

 private:
  Routine SlowDownBriefly();

  RoutineHandle slowDownRoutine;
};

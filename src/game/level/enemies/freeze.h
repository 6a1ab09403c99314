#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "game/level/enemies/crowd_sound.h"

class BaseEnemy;

// The block of ice round a frozen enemy. It cracks in the last second of the freeze, and then shatters.
class FreezeIce : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetSortingLayer(int sortingOrder) { spriteRenderer->sortingOrder = sortingOrder; }
  void StartFreeze(float duration);
  // Shatters now. Does nothing to ice that is already gone.
  void DoBroken();
  void SetActiveAnimation(bool enable) { animator->SetEnabled(enable); }

  Ref<Renderer> spriteRenderer;
  // Called once when the ice goes, however it goes: back in the pool it is no longer its enemy's.
  Delegate<> onGone;

 private:
  void OnCreate() override;
  void OnDisable() override;
  Routine CrackAndShatter(float duration);
  void PlayAppearAnimation();
  void PlayBrokenAnimation();
  void SpawnExpPrefab();

  Template expPrefab;
  CrowdSound soundFreeze, soundCrack, soundShatter;
  Ref<Animator> animator;
  RoutineHandle brokenRoutine;
};

// A freeze for an enemy that stays in its state while frozen. It shows the enemy's ice and reports start and end.
class FreezeEnemyComponent : public Component {
 public:
  void Describe(Fields& fields) override { fields.State("isFreezing", isFreezing); }

  void Init(BaseEnemy& owner);
  // Ignored while frozen.
  void DoFreeze(float duration);
  // Shatters the ice. OnFreezeEnd still comes at its time.
  void BrokenIce();
  bool IsFreezing() const { return isFreezing; }

  Delegate<> OnFreezeStart;
  Delegate<> OnFreezeEnd;

 private:
  void OnEnable() override { isFreezing = false; }
  Routine Freezing(float duration);

  Ref<BaseEnemy> enemy;
  RoutineHandle freezeRoutine;
  bool isFreezing = false;
};

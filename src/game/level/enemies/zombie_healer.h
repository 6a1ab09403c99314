#pragma once

#include "game/level/enemies/zombie.h"

class EffectHealArea;

// Never attacks. It stops near the player and, in cycles, heals every enemy in its circle, itself included.
class ZombieHealer : public Zombie {
 public:
  void Describe(Fields& fields) override;
  void ActiveEnemy() override;

 private:
  void Init() override;
  void AddEvents() override {}
  void Update() override;
  void OnEnterAttackingState() override {}

  void CheckStopMoving();
  void CheckMovingAnimator();
  Routine StartHeal();
  Routine DoHealing();

  // Compared with the square of the distance.
  float distanceToStopMoving = 10;
  // Seconds between two cycles, what one gives, and how long it takes.
  float healRate = 5;
  float healthPerRate = 50;
  float healDuration = 5;
  // Its object carries the EffectHealArea.
  Ref<CircleCollider> healCollider;
  LayerMask layerHeal;
  Template effectHeal;
  CrowdSound soundHeal;

  Ref<EffectHealArea> effectHealArea;
  Vec2 lastPosition{};
};

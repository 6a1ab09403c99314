#pragma once

#include "game/level/enemies/zombie.h"

// Stops within range of the player, or where its path ends, and throws things at him.
class ZombieThrower : public Zombie {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnDuringActiveState() override;
  void OnExitAttackingState() override { attackRoutine.Stop(); }
  Routine Attack() override;
  void SpawnBullet(Vec2 destination);

  float distanceToAttack = 0;
  // Carries a BulletEnemyThrower.
  Template bulletPrefab;
  Ref<SceneObject> attackPoint;
  // Seconds from the start of the swing to the release.
  float throwDelay = 0.4f;
  CrowdSound soundThrow;
};

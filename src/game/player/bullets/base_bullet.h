#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "game/level/enemies/damage.h"
#include "game/player/feedback.h"

class BaseWeapon;

// Anything that carries damage away from whoever fired it. The firer takes it from the pool, places it, hands it its
// attributes and makes it active.
class BaseBullet : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void SetAttributes(BaseWeapon& weapon);
  virtual void Active() { isActive = true; }
  bool IsActive() const { return isActive; }

  float damage = 0;
  // World units a second.
  float speed = 0;
  DamageableWeapon damageWeaponType{};
  DamagedByType damageType{};
  LayerMask layerMaskCollider;
  int shootThroughMax = 1;
  float criticalMulti = 1;
  // Both chances are in percent.
  float criticalChance = 0;
  float hitExplosionChance = 0;
  float hitExplosionDamage = 0;
  float hitExplosionRadius = 0;

 protected:
  // One that the pool takes back in mid-flight is harmless from then on.
  void OnDisable() override { isActive = false; }
  // Back to the pool, once.
  void HideBullet();

  bool isActive = false;
};

// A bullet of the hero's that flies in a straight line until something in its mask ends it. Its collider only gives its
// shape; leave that disabled, since nothing looks for bullets and moving an enabled one costs time.
class FlyingBullet : public BaseBullet {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  // Its length multiplies the speed.
  void SetMoveDirection(Vec2 direction) { moveDirection = direction; }

  // For each collider it damages, just before the damage.
  Signal<const Hit&> OnDoDamage;

 protected:
  void OnCreate() override;
  void OnEnable() override;

  // Looks at all that it touches or has passed since the last frame, nearest first.
  virtual void CheckCollider();
  virtual void OnHitCollider(const Hit& hit);
  virtual void OnHitWall(const Hit& hit);
  // Once for each collider.
  virtual void OnHitDamageableCollider(const Hit& hit);

  void SpawnImpactEffect(Vec2 position) const { SpawnEffect(impactPrefab, position); }
  // False when this flight has damaged that collider already.
  bool MarkAsHit(const Hit& hit);

  // For a wall, and for a target.
  Template impactPrefab;
  Template hitPrefab;
  // What ends it without a trace.
  LayerMask outLineWallLayer;
  Layer wallLayer;
  Ref<Collider> bulletCollider;
  Vec2 moveDirection{};
  Vec2 lastStep{};
  std::vector<int> enemyHitedIds;

 private:
  void Update() override;
};

class BulletStraight : public FlyingBullet {};

bool RollPercent(float chance);

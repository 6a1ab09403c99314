#pragma once

#include "game/player/bullets/base_bullet.h"

// A blade that cuts through every zombie on its way, glances off walls, and may throw off smaller blades. It passes
// the layer "Bound" until it has glanced off something.
class BulletSawBlade : public FlyingBullet {
 public:
  void Describe(Fields& fields) override;
  void SetAttributes(BaseWeapon& weapon) override;
  void Active() override;

  // Set before Active. Each flight begins as one that does not split.
  bool IsCreateChildBlade = false;
  int totalChildCreate = 6;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void CheckCollider() override;
  void OnHitCollider(const Hit& hit) override;
  void OnHitWall(const Hit& hit) override { Glance(hit.point, hit.normal); }
  void OnHitDamageableObject(const Hit& hit);
  void CheckViewEdge();
  void Glance(Vec2 point, Vec2 normal);
  Routine CreateBladeChilds();
  void CreateBladeChild(Vec2 direction);

  int maxReflects = 5;
  float delayCreateChilds = 1.5f;
  Template childBladePrefab;
  Template splitPrefab;

  Layer boundLayer;
  Layer zombieLayer;
  int reflectCounts = 0;
  Ref<BaseWeapon> cacheBaseWeapon;
};

#pragma once

#include "game/player/bullets/base_bullet.h"

// Something that the bullet on the same object does on each hit, before its own damage. Features act in the order in
// which the template lists them.
class BulletFeature : public Component {
 protected:
  virtual void OnDoDamage(const Hit& hit) = 0;

  Ref<FlyingBullet> baseBullet;

 private:
  void OnCreate() override;
};

// Adds what a critical hit deals beyond a plain one.
class BulletFeatureCritical : public BulletFeature {
 public:
  void Describe(Fields& fields) override { fields.Optional("criticalEffectPrefab", criticalEffectPrefab); }

 private:
  void OnDoDamage(const Hit& hit) override;
  bool IsCriticalHit() const { return RollPercent(baseBullet->criticalChance); }
  void CreateEffectCritical(const Hit& hit) const;

  Template criticalEffectPrefab;
};

class BulletFeatureHitExplosion : public BulletFeature {
 public:
  void Describe(Fields& fields) override { fields.Optional("explosionPrefab", explosionPrefab); }

 private:
  void OnDoDamage(const Hit& hit) override;
  bool IsExplosionHit() const { return RollPercent(baseBullet->hitExplosionChance); }
  void SpawnExplosionEffect(Vec2 center) const;
  void DoAreaDamage(Vec2 center) const;

  // Drawn for a radius of 1.
  Template explosionPrefab;
};

class BulletFeatureKnockBack : public BulletFeature {
 public:
  void Describe(Fields& fields) override { fields.Optional("knockBackForce", knockBackForce); }

 private:
  void OnDoDamage(const Hit& hit) override;

  float knockBackForce = 0.1f;
};

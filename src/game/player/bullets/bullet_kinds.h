#pragma once

#include "game/core/sound/sound_manager.h"
#include "game/player/bullets/base_bullet.h"
#include "game/player/grenades/range_affect.h"

// A rocket. It explodes on whatever it strikes, except the edge of the field.
class BulletBazooka : public FlyingBullet {
 public:
  void Describe(Fields& fields) override;
  void Active() override;

 private:
  void OnHitCollider(const Hit& hit) override;
  void SpawnSmokeTrail();
  void DoExplosive();
  void HandleHits(const std::vector<Hit>& hits) const;
  void SpawnExp() const { SpawnEffect(expPrefab, Position()); }
  void PlaySoundExp() const { SoundManager::Instance()->PlaySound(soundEplosion); }

  Template expPrefab;
  // The reach of the explosion.
  Ref<CircleCollider> colliderExp;
  LayerMask layerExplosionCheck;
  AudioClipExtend soundEplosion;
  Template particleSmokeTrail;
  Ref<SceneObject> smokeTrail;
};

// Leaves an electric area at each thing that it strikes.
class BulletAnacondaBlood : public BulletStraight {
 public:
  void SetAttributes(BaseWeapon& weapon) override;

 private:
  void OnHitWall(const Hit& hit) override;
  void OnHitDamageableCollider(const Hit& hit) override;
  void SpawnElectricRangeAffect();

  Template electricRangeAffectPrefab;
  RangeAffectElectricInfo rangeAffectInfo;
};

// Takes the sniper rifle's explosion values, for a BulletFeatureHitExplosion beside it.
class BulletBarretM82A1 : public BulletStraight {
 public:
  void SetAttributes(BaseWeapon& weapon) override;
};

// Rolls its own critical hits and nudges what it hits. Features do not act on it.
class BulletCritical : public FlyingBullet {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnHitDamageableCollider(const Hit& hit) override;
  bool IsCriticalHit() const { return RollPercent(criticalChance); }
  void CreateEffectCritical(const Hit& hit) const { SpawnEffectAbove(criticalEffectPrefab, hit); }

  Template criticalEffectPrefab;
};

// A pellet that knocks back by itself. Features do not act on it.
class BulletShootGun : public FlyingBullet {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnHitDamageableCollider(const Hit& hit) override;

  float knockBackPower = 0.2f;
};

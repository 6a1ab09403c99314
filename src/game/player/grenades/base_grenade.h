#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "game/core/display_sprites.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/enemies/damage.h"
#include "game/player/equipment/item_types.h"

// Flies with the mover on its object and bursts where it lands. The loadout keeps one of each kind with the upgrade's
// values, and every throw is a copy of that one.
class BaseGrenade : public Component {
 public:
  void Describe(Fields& fields) override;

  // Throws it.
  void Active(Vec2 target);
  void SetAttributes(float newDamage, float newSpeed, float newRadius);

  std::string title;
  float damage = 0;
  float radius = 0;
  // Seconds that its slot recharges after a throw.
  float delay = 0;
  // Seconds of freezing or burning, and between the ticks of the fire.
  float affectDuration = 0;
  float affectRate = 0;
  DisplaySprites displaySprites;
  ITEM_TYPE grenadeType;

 protected:
  explicit BaseGrenade(ITEM_TYPE grenadeType = ITEM_TYPE::NORMAL_GRENADE) : grenadeType(grenadeType) {}

  virtual void DoExplosive(Vec2 landing);
  // Damage and knock-back, unless replaced.
  virtual void HandleHits(const std::vector<Hit>& hits);
  virtual void PlaySoundExp();

  LayerMask layerMaskCollider;
  Vec2 colliderOffset{};
  DamageableWeapon damageWeaponType{};
  AudioClipExtend soundEplosion;

 private:
  void PlayThrowingAnimation();
  void SpawnExp(Vec2 landing) const;

  // Drawn for a radius of 2.
  Template expPrefab;
  AudioClipExtend soundThrow;
  // Hundredths of a world unit a second.
  float speed = 0;
  DamagedByType damageType = DamagedByType::Explosion;
};

class GrenadeNormal : public BaseGrenade {};

// Freezes, and does no harm.
class GrenadeFreeze : public BaseGrenade {
 public:
  GrenadeFreeze() : BaseGrenade(ITEM_TYPE::ICE_GRENADE) {}

 private:
  void HandleHits(const std::vector<Hit>& hits) override;
};

// Does all its damage through the burning area that it leaves.
class GrenadeMolotov : public BaseGrenade {
 public:
  GrenadeMolotov() : BaseGrenade(ITEM_TYPE::FIRE_GRENADE) {}
  void Describe(Fields& fields) override;

 private:
  void DoExplosive(Vec2 landing) override;
  void HandleHits(const std::vector<Hit>&) override {}

  Template rangeAffectPrefab;
  float speedDownPercent = 0.7f;
};

// One missile of a strike.
class GrenadeMissileSupport : public BaseGrenade {
 public:
  void Describe(Fields& fields) override;

 private:
  // The blast, then the one shake that a grenade gives.
  void DoExplosive(Vec2 landing) override;
  void PlaySoundExp() override;

  float shakeCameraAmplitude = 0.5f;
  float shakeCameraDecay = 0.01f;
  AudioClipExtend soundExplosion;
};

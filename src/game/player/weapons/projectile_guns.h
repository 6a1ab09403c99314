#pragma once

#include "game/player/grenades/range_affect.h"
#include "game/player/weapons/base_weapon.h"

class FlyingBullet;

// A gun that sends one bullet from one of its fire points. What the bullet does is up to its template.
class Weapon_Common : public BaseWeapon {
 protected:
  void Handle_Firing() override;
  virtual void ShootBullet();
  // Hands a bullet whatever this gun adds, just before it flies.
  virtual void Load(FlyingBullet&) {}

  void SpawnBullet(const SceneObject& firePoint);
  // The length of `direction` multiplies the bullet's speed.
  void SpawnBullet(Vec2 position, Vec2 direction);
};

class Weapon_AK47Golden : public Weapon_Common {};
class Weapon_Rocket : public Weapon_Common {};

// The starter rifle. It reloads like any other gun, but never runs dry.
class Weapon_M4A1 : public Weapon_Common {
 private:
  void OnStart() override;
  void Refill() override;
};

// The assault rifle, whose bullets pass through zombies.
class Weapon_AK47 : public Weapon_Common {
 public:
  void Describe(Fields& fields) override;

  // How many a bullet passes through, where that is more than `shootThroughMax` allows.
  int zombieThoughCount = 0;

 private:
  void Load(FlyingBullet& bullet) override;
};

// Fires its barrels in turn.
class Weapon_Minigun : public Weapon_Common {
 public:
  // Moves on to the next barrel.
  int GetShootPositionIndex();

 private:
  void ShootBullet() override;

  int lastShootPositionIndex = 0;
};

// Fires a fan of pellets, which end at a collider that it carries in front of it.
class Weapon_ShootGun : public Weapon_Common {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { SetBoundRange(); }
  void ShootBullet() override { StartRoutine(SpawnBullets(CalculateSpreadPositions())); }
  void SetBoundRange();
  // The pellets' directions, shuffled.
  std::vector<Vec2> CalculateSpreadPositions() const;
  Routine SpawnBullets(std::vector<Vec2> directions);

  // Pairs of pellets beside the middle one, and the degrees between neighbours.
  int coupleBulletsMax = 1;
  float angleSpread = 15;
  Ref<SceneObject> boundRangeCollider;
  float limitRange = 2.5f;
};

// Fires a blade that splits.
class Weapon_SawBlade : public Weapon_Common {
 public:
  void Describe(Fields& fields) override;

  float totalBladeGunChildCreated = 3;

 private:
  void ShootBullet() override { SpawnBullet(*firePositions.front()); }
  void Load(FlyingBullet& bullet) override;
};

// The sniper rifle, whose hits may explode.
class Weapon_Barret_M82A1 : public Weapon_Common {
 public:
  void Describe(Fields& fields) override;

  // In percent.
  float hitExplosionChance = 0;
  float hitExplosionDamage = 0;
  float hitExplosionRadius = 0;
};

// The revolver whose bullets electrify the ground where they strike.
class Weapon_AnacondaBlood : public Weapon_Common {
 public:
  void Describe(Fields& fields) override;

  Template electricRangeAffectPrefab;
  RangeAffectElectricInfo rangeAffectInfo;
};

// Two pistols, fired left and right in turn.
class Weapon_DualMiniUzi : public Weapon_Common {
 private:
  void SpawnMuzzleFlash() override { SpawnMuzzleFlashAt(FirePoint().Position()); }
  void PlayShootingAnimation() override { PlayAnimation(IsShootLeft ? "ShootLeft" : "ShootRight"); }
  void ShootBullet() override;
  const SceneObject& FirePoint() const { return IsShootLeft ? *firePositions.front() : *firePositions.back(); }

  bool IsShootLeft = true;
};

// Fires three bullets at once, each on the line from the gun's centre through its barrel.
class Weapon_TripleSpirit : public Weapon_Common {
 private:
  void ShootBullet() override { ShootingTripleBullet(); }
  void ShootingTripleBullet();
};

#pragma once

#include "game/player/equipment/level_save_keys.h"
#include "game/player/equipment/upgrader.h"

class BaseWeapon;

// Grows a gun from its level-0 values, and builds it for the loadout. Every "percent" here is a share from 0 to 1 that
// compounds at each level. The classes below add only their save keys and what is special to their gun.
class BaseWeaponUpgrader : public BaseUpgrader<BaseWeaponInfor> {
 public:
  void Describe(Fields& fields) override;

  // A child of the loadout container, out of sight. A negative level is the current one. Empty without a template.
  Ref<SceneObject> BuildWeaponObject(int level) const;

 protected:
  // Hands the gun the values that only its own class of record has.
  virtual void WriteExtras(const BaseWeaponInfor&, BaseWeapon&) const {}

 private:
  void GetUpgradeInfor(BaseWeaponInfor& infor, int level) const final;
  int AmmoInClipAt(int level) const;

  Template weaponPrefab;
  float baseDamage = 100;
  float damPercentPlus = 0.01f;
  // Seconds between shots.
  float baseFirerate = 0;
  float fireRatePercentDecrease = 0;
  int baseAmmoInClip = 0;
  float maxAmorPercentPlus = 0;
  int baseMaxClip = 10;
  // From 0 to 100.
  float baseCritChance = 0;
  float critChancePercentPlus = 0;
  bool isCriticalHitAbility = false;
  bool isMultiEnemiesAbility = false;
  bool isRadiusAbility = false;
  std::vector<DisplaySprites> displaySpritesList;
};

// For any gun without a class of its own.
class GeneralWeaponUpgrader : public BaseWeaponUpgrader {
  SaveKeys Keys() const override { return KeysFromType("GUN_LEVEL_KEY", "GUN_UNLOCK_KEY"); }
};

class M4A1Upgrader : public BaseWeaponUpgrader {
  SaveKeys Keys() const override { return {EnumName(WeaponLevelSaveKey::M4A1_LEVEL), "M4A1_UNLOCK"}; }
  Record NewInfor(int) const override { return std::make_shared<M4A1Infor>(); }
};

class MiniGunUpgrader : public BaseWeaponUpgrader {
  SaveKeys Keys() const override { return {EnumName(WeaponLevelSaveKey::MINIGUN_LEVEL), "MINI_UNLOCK"}; }
  Record NewInfor(int) const override { return std::make_shared<MiniGunInfor>(); }
};

class ShotGunUpgrader : public BaseWeaponUpgrader {
  SaveKeys Keys() const override { return {EnumName(WeaponLevelSaveKey::SHOTGUN_LEVEL), "SHOTGUN_UNLOCK"}; }
};

class RocketLaucherUpgrader : public BaseWeaponUpgrader {
  SaveKeys Keys() const override { return {EnumName(WeaponLevelSaveKey::ROCKET_LEVEL), "ROCKET_UNLOCK"}; }
  Record NewInfor(int) const override { return std::make_shared<RocketLaucherInfor>(); }
};

class ChainsawUpgrader : public BaseWeaponUpgrader {
  SaveKeys Keys() const override { return {EnumName(WeaponLevelSaveKey::CHAINSAW_LEVEL), "CHAINSAW_UNLOCK"}; }
  Record NewInfor(int) const override { return std::make_shared<ChainSawInfor>(); }
};

class FlameGunUpgrader : public BaseWeaponUpgrader {
  SaveKeys Keys() const override { return {EnumName(WeaponLevelSaveKey::FLAME_LEVEL), "FLAME_UNLOCK"}; }
  Record NewInfor(int) const override { return std::make_shared<FlameGunInfor>(); }
};

// Adds how many zombies a bullet passes through, which does not grow.
class AK47Upgrader : public BaseWeaponUpgrader {
 public:
  void Describe(Fields& fields) override;

 private:
  SaveKeys Keys() const override { return {EnumName(WeaponLevelSaveKey::AK47_LEVEL), "AK47_UNLOCK"}; }
  Record NewInfor(int level) const override;
  void WriteExtras(const BaseWeaponInfor& infor, BaseWeapon& weapon) const override;

  int baseZombieThoughCount = 1;
};

// Adds how many blades a blade splits into.
class BladeGunUpgrader : public BaseWeaponUpgrader {
 public:
  void Describe(Fields& fields) override;

 private:
  SaveKeys Keys() const override { return {EnumName(WeaponLevelSaveKey::BLAKE_KEY), "BLADE_UNLOCK"}; }
  Record NewInfor(int level) const override;
  void WriteExtras(const BaseWeaponInfor& infor, BaseWeapon& weapon) const override;

  float baseChildBladeCreated = 0;
  float baseChildBladePercentIncreasing = 0.1f;
};

// Adds the explosion of a hit.
class BarretM82A1Upgrader : public GeneralWeaponUpgrader {
 public:
  void Describe(Fields& fields) override;

 private:
  Record NewInfor(int level) const override;
  void WriteExtras(const BaseWeaponInfor& infor, BaseWeapon& weapon) const override;

  float baseExplosionRadius = 1;
  float increasingExplosionRadius = 0.1f;
  float baseExplosionDamage = 2000;
  float increasingExplosionDamage = 0.1f;
};

// Adds the charged ground that a bullet leaves.
class AnacondaUpgrader : public GeneralWeaponUpgrader {
 public:
  void Describe(Fields& fields) override;

 private:
  Record NewInfor(int level) const override;
  void WriteExtras(const BaseWeaponInfor& infor, BaseWeapon& weapon) const override;

  float baseAffectRadius = 1.5f;
  float increasingAffectRadius = 0.1f;
  float baseAffectDamage = 3000;
  float increasingAffectDamage = 0.1f;
  float baseAffectDuration = 3;
  float increasingAffectDuration = 0.1f;
};

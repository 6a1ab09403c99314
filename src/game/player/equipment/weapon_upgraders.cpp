/*
 * Computes what each gun is worth at a level and builds the gun object with those values. The base
 * class fills the stats that every gun shares, while a derived upgrader creates its own kind of
 * record in NewInfor and copies the additional values to the weapon in WriteExtras. Building runs
 * through both: the prefab is copied into the container, the record is made, the shared stats are
 * written, and the extras follow last.
 */
#include "game/player/equipment/weapon_upgraders.h"

#include "game/player/equipment/player_equipment_container.h"
#include "game/player/weapons/projectile_guns.h"

void BaseWeaponUpgrader::Describe(Fields& fields) {
  BaseUpgrader::Describe(fields);
  fields.Optional("weaponPrefab", weaponPrefab);
  fields.Optional("baseDamage", baseDamage);
  fields.Optional("damPercentPlus", damPercentPlus);
  fields.Optional("baseFirerate", baseFirerate);
  fields.Optional("fireRatePercentDecrease", fireRatePercentDecrease);
  fields.Optional("baseAmmoInClip", baseAmmoInClip);
  fields.Optional("maxAmorPercentPlus", maxAmorPercentPlus);
  fields.Optional("baseMaxClip", baseMaxClip);
  fields.Optional("baseCritChance", baseCritChance);
  fields.Optional("critChancePercentPlus", critChancePercentPlus);
  fields.Optional("isCriticalHitAbility", isCriticalHitAbility);
  fields.Optional("isMultiEnemiesAbility", isMultiEnemiesAbility);
  fields.Optional("isRadiusAbility", isRadiusAbility);
  fields.Optional("displaySpritesList", displaySpritesList);
}

// Runs after NewInfor has created the record, so a shared stat set there would be overwritten
// here.
void BaseWeaponUpgrader::GetUpgradeInfor(BaseWeaponInfor& infor, int level) const {
  infor.damage = GetUpgradeValueByRate(baseDamage, damPercentPlus, level);
  // The rate is negated because fireRate is the time between shots: 0.5 s with a share of 0.1
  // becomes 0.45 s at level 1 and 0.405 s at level 2.
  infor.fireRate = GetUpgradeValueByRate(baseFirerate, -fireRatePercentDecrease, level);
  // The share applies to the chance itself and is not added to it: 10 percent with a share of 0.1
  // becomes 11, not 20. A base of 0 stays 0 at every level.
  infor.critChance = GetUpgradeValueByRate(baseCritChance, critChancePercentPlus, level);
  infor.ammoInClip = AmmoInClipAt(level);
  infor.maxClip = baseMaxClip;
  infor.isCriticalHitAbility = isCriticalHitAbility;
  infor.isMultiEnemiesAbility = isMultiEnemiesAbility;
  infor.isRadiusAbility = isRadiusAbility;
  infor.displaySprites = PicturesAt(displaySpritesList, level);
}

// Truncated at every step, so a small clip needs a large share to grow at all.
int BaseWeaponUpgrader::AmmoInClipAt(int level) const {
  int rounds = baseAmmoInClip;
  for (int step = 0; step < level; ++step) {
    // With 5 rounds and a share of 0.5 the clip goes 5, 7, 10, as 7.5 and 10.5 lose their
    // fractions. With 5 rounds and a share of 0.1 it stays at 5.
    const int grown = TruncateToInt((1 + maxAmorPercentPlus) * static_cast<float>(rounds));
    // A step that changes nothing would repeat itself at each later level, so the loop can end.
    if (grown == rounds) break;
    rounds = grown;
  }
  return rounds;
}

Ref<SceneObject> BaseWeaponUpgrader::BuildWeaponObject(int level) const {
  const Ref<PlayerEquipmentContainer> container = PlayerEquipmentContainer::Instance();
  // The prefab itself is examined before it is copied, so a refused build adds nothing to the
  // container and the component is known to be there when the copy is filled.
  if (!container || !weaponPrefab || !weaponPrefab->GetComponent<BaseWeapon>()) {
    Log::Error("Can't create object because the input is not qualified.");
    return {};
  }
  const Ref<SceneObject> gun = container->Add(weaponPrefab);
  // A negative level gives the current level's record, so this is not null for any level passed
  // in.
  const Record infor = GetInforOrCurrent(level);
  BaseWeapon& weapon = *gun->GetComponent<BaseWeapon>();
  weapon.type = type;
  weapon.title = infor->title;
  weapon.damage = infor->damage;
  weapon.fireRate = infor->fireRate;
  weapon.criticalChance = infor->critChance;
  weapon.maxClip = infor->maxClip;
  weapon.ammoInClip = infor->ammoInClip;
  weapon.displaySprites = infor->displaySprites;
  // The record was made by this same upgrader's NewInfor, which is what makes the static casts in
  // the overrides valid. An upgrader that changes its record class must change its WriteExtras
  // too.
  WriteExtras(*infor, weapon);
  return gun;
}

void AK47Upgrader::Describe(Fields& fields) {
  BaseWeaponUpgrader::Describe(fields);
  fields.Optional("baseZombieThoughCount", baseZombieThoughCount);
}

AK47Upgrader::Record AK47Upgrader::NewInfor(int) const {
  const auto infor = std::make_shared<AK47Infor>();
  // The same at every level; only the shared stats of this gun grow.
  infor->zombieThrougCount = baseZombieThoughCount;
  return infor;
}

void AK47Upgrader::WriteExtras(const BaseWeaponInfor& infor, BaseWeapon& weapon) const {
  // The prefab may carry another weapon class, in which case the gun keeps its shared stats and
  // the extra value is skipped.
  if (auto* rifle = weapon.CastTo<Weapon_AK47>()) {
    rifle->zombieThoughCount = static_cast<const AK47Infor&>(infor).zombieThrougCount;
  }
}

void BladeGunUpgrader::Describe(Fields& fields) {
  BaseWeaponUpgrader::Describe(fields);
  fields.Optional("baseChildBladeCreated", baseChildBladeCreated);
  fields.Optional("baseChildBladePercentIncreasing", baseChildBladePercentIncreasing);
}

BladeGunUpgrader::Record BladeGunUpgrader::NewInfor(int level) const {
  const auto infor = std::make_shared<BladeGunInfor>();
  // Kept as a float, so growth below a whole blade is not lost between levels: 2 with a share of
  // 0.25 gives 2.5, then 3.125.
  infor->totalChildBladeCreated = GetUpgradeValueByRate(baseChildBladeCreated, baseChildBladePercentIncreasing, level);
  return infor;
}

void BladeGunUpgrader::WriteExtras(const BaseWeaponInfor& infor, BaseWeapon& weapon) const {
  if (auto* launcher = weapon.CastTo<Weapon_SawBlade>()) {
    launcher->totalBladeGunChildCreated = static_cast<const BladeGunInfor&>(infor).totalChildBladeCreated;
  }
}

void BarretM82A1Upgrader::Describe(Fields& fields) {
  BaseWeaponUpgrader::Describe(fields);
  fields.Optional("baseExplosionRadius", baseExplosionRadius);
  fields.Optional("increasingExplosionRadius", increasingExplosionRadius);
  fields.Optional("baseExplosionDamage", baseExplosionDamage);
  fields.Optional("increasingExplosionDamage", increasingExplosionDamage);
}

BarretM82A1Upgrader::Record BarretM82A1Upgrader::NewInfor(int level) const {
  const auto infor = std::make_shared<BarretM82A1Info>();
  // Radius and damage compound at separate rates, so one can grow while the other, with a rate of
  // 0, stays at its base.
  infor->explosionRadius = GetUpgradeValueByRate(baseExplosionRadius, increasingExplosionRadius, level);
  infor->explosionDamage = GetUpgradeValueByRate(baseExplosionDamage, increasingExplosionDamage, level);
  return infor;
}

void BarretM82A1Upgrader::WriteExtras(const BaseWeaponInfor& infor, BaseWeapon& weapon) const {
  if (auto* rifle = weapon.CastTo<Weapon_Barret_M82A1>()) {
    const auto& extras = static_cast<const BarretM82A1Info&>(infor);
    rifle->hitExplosionRadius = extras.explosionRadius;
    rifle->hitExplosionDamage = extras.explosionDamage;
  }
}

void AnacondaUpgrader::Describe(Fields& fields) {
  BaseWeaponUpgrader::Describe(fields);
  fields.Optional("baseAffectRadius", baseAffectRadius);
  fields.Optional("increasingAffectRadius", increasingAffectRadius);
  fields.Optional("baseAffectDamage", baseAffectDamage);
  fields.Optional("increasingAffectDamage", increasingAffectDamage);
  fields.Optional("baseAffectDuration", baseAffectDuration);
  fields.Optional("increasingAffectDuration", increasingAffectDuration);
}

AnacondaUpgrader::Record AnacondaUpgrader::NewInfor(int level) const {
  const auto infor = std::make_shared<AnacondaUpgradeInfor>();
  // Each of the three values has its own base and rate. A duration of 3 s with a rate of 0.1 lasts
  // 3.63 s at level 2.
  infor->affectRadius = GetUpgradeValueByRate(baseAffectRadius, increasingAffectRadius, level);
  infor->affectDamage = GetUpgradeValueByRate(baseAffectDamage, increasingAffectDamage, level);
  infor->affectDuration = GetUpgradeValueByRate(baseAffectDuration, increasingAffectDuration, level);
  return infor;
}

void AnacondaUpgrader::WriteExtras(const BaseWeaponInfor& infor, BaseWeapon& weapon) const {
  if (auto* revolver = weapon.CastTo<Weapon_AnacondaBlood>()) {
    const auto& extras = static_cast<const AnacondaUpgradeInfor&>(infor);
    // These go into the weapon's nested rangeAffectInfo, apart from the gun's own damage, which
    // BuildWeaponObject has already set.
    revolver->rangeAffectInfo.radius = extras.affectRadius;
    revolver->rangeAffectInfo.damage = extras.affectDamage;
    revolver->rangeAffectInfo.duration = extras.affectDuration;
  }
}

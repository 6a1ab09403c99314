#pragma once

#include <string>

#include "engine/content/template.h"
#include "game/core/display_sprites.h"
#include "game/core/money_system.h"
#include "game/player/equipment/item_types.h"

// The upgrade records. Each describes one item at one level; an upgrader fills it, and the screens, the store and the
// loadout read it. Hold one by pointer wherever its exact kind matters.
struct BaseInfor {
  virtual ~BaseInfor() = default;

  std::string title;
  // From 0.
  int level = 0;
  // The price of the step from `level` to the next.
  ZxCoin cost;
  ZxCoin costToUnlock;
  bool isUnlock = false;
  int maxLevel = 0;
};

// Guns

struct BaseWeaponInfor : BaseInfor {
  WEAPON_TYPE type{};
  float damage = 0;
  // Seconds between shots.
  float fireRate = 0;
  int maxClip = 0;
  int ammoInClip = 0;
  // In percent.
  float critChance = 0;
  // The skills that the screens show.
  bool isCriticalHitAbility = false;
  bool isMultiEnemiesAbility = false;
  bool isRadiusAbility = false;
  DisplaySprites displaySprites;
};

struct M4A1Infor : BaseWeaponInfor {};
struct MiniGunInfor : BaseWeaponInfor {};
struct RocketLaucherInfor : BaseWeaponInfor {};
struct ChainSawInfor : BaseWeaponInfor {};
struct FlameGunInfor : BaseWeaponInfor {};

struct AK47Infor : BaseWeaponInfor {
  int zombieThrougCount = 1;
};

struct BladeGunInfor : BaseWeaponInfor {
  float totalChildBladeCreated = 0;
};

struct BarretM82A1Info : BaseWeaponInfor {
  float explosionRadius = 1;
  float explosionDamage = 2000;
};

struct AnacondaUpgradeInfor : BaseWeaponInfor {
  float affectRadius = 1;
  float affectDamage = 2000;
  float affectDuration = 3;
};

// Grenades

struct BaseItemInfor : BaseInfor {
  ITEM_TYPE type{};
  float damage = 0;
  // Seconds that the slot recharges after a throw.
  float delay = 0;
  // Seconds of freezing or burning.
  float duration = 0;
  float radius = 0;
  // Seconds between the ticks of a burning area.
  float fireRate = 0;
  DisplaySprites displaySprites;
};

struct NormalGrenadeInfor : BaseItemInfor {};
struct IceGrenadeInfor : BaseItemInfor {};
struct FireGrenadeInfor : BaseItemInfor {};
struct MeteorItemInfor : BaseItemInfor {};

// Attributes

struct BaseAttributeInfor : BaseInfor {
  ATTRIBUTE_TYPE type{};
};

struct HealthInfor : BaseAttributeInfor {
  HealthInfor() { type = ATTRIBUTE_TYPE::HEALTH; }

  float health = 0;
};

struct ShieldInfor : BaseAttributeInfor {
  ShieldInfor() { type = ATTRIBUTE_TYPE::SHIELD; }

  float shield = 0;
};

// Power-ups

struct BaseBonusAttributeInfor : BaseInfor {
  float bonusHealth = 0;
  float bonusShield = 0;
  // A share from 0 to 1, summed over the equipped power-ups.
  float decreasingReloadingPercent = 0;
  DisplaySprites displaySprites;
  BONUS_ATTRIBUTE_TYPE type{};
};

struct BarrierInfor : BaseBonusAttributeInfor {
  Template barrierPrefab;
};

// One row of a barricade upgrader's table.
struct BarrierLevelInfor {
  void Describe(Fields& fields) {
    fields.Required("barrierPrefab", barrierPrefab);
    fields.Optional("level", level);
  }

  int level = 0;
  Template barrierPrefab;
};

// Energy is used and regained in ticks of 0.1 s.
struct BaseItemVisionInformation : BaseBonusAttributeInfor {
  float energyMax = 0;
  float energyDecay = 0.5f;
  float energyRecover = 0.25f;
};

// The width and the reach are the scale of the light's object.
struct ItemFlashLightInformation : BaseItemVisionInformation {
  float flashLightWidth = 0;
  float flashLightFar = 0;
};

struct NightVisionInfor : BaseItemVisionInformation {};

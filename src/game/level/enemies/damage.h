/*
 * Defines the data that passes between whoever deals damage and whoever takes it. A dealer fills a
 * DamageExtraInfomation and gives it, with an amount, to an IDamagable, which decides what the hit
 * does.
 */
#pragma once

#include "engine/core/enum_names.h"

// Values count up from 1, so Zombie_Bomber is 12, and inserting a type before it would shift those
// that follow. The bosses have explicit numbers. No enumerator is 0, so a zeroed value matches
// none of them.
enum class EnemyType {
  Zombie_Normal = 1,
  Zombie_Chef,
  Zombie_Frankenstein,
  Zombie_Dog,
  Zombie_Fat,
  Zombie_Pumkin,
  Zombie_God_Hammer,
  Zombie_Bat,
  Zombie_Dracula,
  Zombie_Guard,
  Zombie_Healer,
  Zombie_Bomber,
  Boss_Blood_Devil = 100,
  Boss_Zoza_Military = 200,
  Boss_Kraken = 300,
  Boss_IronMan = 400,
  Boss_Vorgo = 500,
  Boss_DrAlien = 600,
};
ENUM_NAMES(EnemyType, Zombie_Normal, Zombie_Chef, Zombie_Frankenstein, Zombie_Dog, Zombie_Fat, Zombie_Pumkin,
           Zombie_God_Hammer, Zombie_Bat, Zombie_Dracula, Zombie_Guard, Zombie_Healer, Zombie_Bomber, Boss_Blood_Devil,
           Boss_Zoza_Military, Boss_Kraken, Boss_IronMan, Boss_Vorgo, Boss_DrAlien)

enum class DamageableWeapon {
  NONE,
  M4A1,
  AK47,
  Mini_Gun,
  Shot_Gun,
  Rocket,
  Chainsaw,
  Blade_Gun,
  Flame_Thrower,
  AK47_Gold,
  Barret_M82A1,
  Anaconda,
  Dual_Mini_Uzi,
  Tripple_Spirit,
  Grenade,
  Gas_Bottle,
  Missile_Support,
};
// Repeats the enumerators above in the same order, so a new weapon has to be entered in both
// lists.
ENUM_NAMES(DamageableWeapon, NONE, M4A1, AK47, Mini_Gun, Shot_Gun, Rocket, Chainsaw, Blade_Gun, Flame_Thrower,
           AK47_Gold, Barret_M82A1, Anaconda, Dual_Mini_Uzi, Tripple_Spirit, Grenade, Gas_Bottle, Missile_Support)

enum class DamagedByType { None = -1, Normal, Flame, Explosion, Electric };
ENUM_NAMES(DamagedByType, None, Normal, Flame, Explosion, Electric)

// What travels with a hit.
struct DamageExtraInfomation {
  DamageableWeapon damageByWeapon = DamageableWeapon::NONE;
  DamagedByType damageByType = DamagedByType::Normal;
};

// What travels with an enemy's death.
struct EnemyDeadInfomation {
  DamageableWeapon lastDamagedWeapon = DamageableWeapon::NONE;
  EnemyType enemyType = EnemyType::Zombie_Normal;
};

// Anything that the player's hits can damage.
class IDamagable {
 public:
  // Virtual, so that deleting through an IDamagable pointer runs the derived destructor.
  virtual ~IDamagable() = default;
  virtual void TakeDamage(float amount, const DamageExtraInfomation& infomation) = 0;
};

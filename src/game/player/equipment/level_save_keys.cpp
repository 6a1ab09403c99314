/*
 * Turns a gun or grenade type into the save key of its level. A type listed in a table takes the
 * name of the enum member beside it, and any other gets its own name plus a suffix, so renaming a
 * member or a type changes where a saved level is looked for.
 */
#include "game/player/equipment/level_save_keys.h"

#include <map>

std::string LevelKeyOf(WEAPON_TYPE gun) {
  static const std::map<WEAPON_TYPE, WeaponLevelSaveKey> kKeys{
      {WEAPON_TYPE::M4A1, WeaponLevelSaveKey::M4A1_LEVEL},
      {WEAPON_TYPE::AK47, WeaponLevelSaveKey::AK47_LEVEL},
      {WEAPON_TYPE::MINIGUN, WeaponLevelSaveKey::MINIGUN_LEVEL},
      {WEAPON_TYPE::SHOTGUN, WeaponLevelSaveKey::SHOTGUN_LEVEL},
      {WEAPON_TYPE::ROCKET, WeaponLevelSaveKey::ROCKET_LEVEL},
      {WEAPON_TYPE::CHAINSAW, WeaponLevelSaveKey::CHAINSAW_LEVEL},
      {WEAPON_TYPE::BLADE, WeaponLevelSaveKey::BLAKE_KEY},
      {WEAPON_TYPE::FLAME, WeaponLevelSaveKey::FLAME_LEVEL},
  };
  // The member's spelling counts, not the type's: BLADE is kept under "BLAKE_KEY".
  return kKeys.contains(gun) ? EnumName(kKeys.at(gun)) : EnumName(gun) + "GUN_LEVEL_KEY";
}

std::string LevelKeyOf(ITEM_TYPE grenade) {
  static const std::map<ITEM_TYPE, ItemLevelSaveKey> kKeys{
      {ITEM_TYPE::NORMAL_GRENADE, ItemLevelSaveKey::NOR_GRE_LEVEL},
      {ITEM_TYPE::ICE_GRENADE, ItemLevelSaveKey::ICE_GRE_LEVEL},
      {ITEM_TYPE::FIRE_GRENADE, ItemLevelSaveKey::FIRE_GRE_LEVEL},
  };
  return kKeys.contains(grenade) ? EnumName(kKeys.at(grenade)) : EnumName(grenade) + "ITEM_LEVEL_KEY";
}
